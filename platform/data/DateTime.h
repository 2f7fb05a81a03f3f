#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <compare>
#include <optional>

namespace platform {

/// A wall-clock moment without a time zone: whole days since 30 December 1899, and the time of day
/// in the fraction. Having no zone, it means the same on every machine and in every database.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(double days) : m_days(days) {}
    explicit DateTime(QDate date, QTime time = QTime(0, 0));

    /// Midnight of the given day. Throws EConvertError unless it is a day of the years 1 to 9999.
    static DateTime encode(int year, int month, int day);
    static DateTime now();
    static DateTime today();

    double days() const { return m_days; }
    QDate date() const;
    QTime time() const;

    DateTime operator+(double days) const { return DateTime(m_days + days); }
    DateTime operator-(double days) const { return DateTime(m_days - days); }
    bool operator==(const DateTime&) const = default;
    std::partial_ordering operator<=>(const DateTime& other) const
    {
        return m_days <=> other.m_days;
    }

private:
    double m_days = 0;
};

inline constexpr auto defaultDateFormat = "dd/MM/yyyy";

/// The process-wide format in which dates are written and read. Letter case plays no part in it.
QString shortDateFormat();
void setShortDateFormat(const QString& format);
/// The format of the user's regional settings, with all digits.
QString regionalDateFormat();

QString dateToText(DateTime value, const QString& format = shortDateFormat());
QString timeToText(DateTime value);
/// The date, followed by the time unless that is midnight.
QString dateTimeToText(DateTime value);

/// Reads day, month and year in the format's order, and an optional time after a blank.
std::optional<DateTime> tryParseDateTime(const QString& text,
                                         const QString& format = shortDateFormat());
/// Like tryParseDateTime, but throws EConvertError.
DateTime parseDateTime(const QString& text, const QString& format = shortDateFormat());

/// "YYYY-MM-DD HH:MM:SS", the form in which databases and files hold a moment.
QString toIsoText(DateTime value);
/// Reads that form; the time may be missing.
std::optional<DateTime> tryParseIsoText(const QString& text);
/// Like tryParseIsoText, but throws EConvertError.
DateTime parseIsoText(const QString& text);

} // namespace platform
