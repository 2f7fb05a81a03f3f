/*
 * Converts between moments, calendar dates and text. A moment is a count of days, which split
 * turns into a whole day and milliseconds for date() and time(). User text follows a day, month
 * and year pattern that normalised prepares for both writing and reading, while the ISO functions
 * use a fixed form. The tryParse functions return nothing on bad text, and their parse
 * counterparts turn that into EConvertError.
 */
#include "platform/data/DateTime.h"

#include "platform/data/Exception.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// The Julian day number of 30 December 1899, the day that counts as 0.
constexpr qint64 julianDayZero = 2'415'019;
constexpr double millisecondsPerDay = 86'400'000;

/// Days and milliseconds of the day. Rounding comes first so that 23:59:59.9999 carries over.
std::pair<qint64, int> split(double days)
{
    const double total = std::round(days * millisecondsPerDay);
    // Rounding down keeps the time of day positive before day 0 too: -0.25 gives day -1 and
    // 64,800,000 milliseconds, which is 18:00.
    const double whole = std::floor(total / millisecondsPerDay);
    return {qint64(whole), int(total - whole * millisecondsPerDay)};
}

QString& processDateFormat()
{
    // The regional format is read once, at the first use; later changes come only through
    // setShortDateFormat.
    static QString format = regionalDateFormat();
    return format;
}

/// The format in Qt's spelling, in which only the month is a capital.
QString normalised(const QString& format)
{
    // Qt reads a small m as minutes, hence the capital: DD-MM-YYYY becomes dd-MM-yyyy. A format
    // that lacks day, month or year gives way to the default.
    const QString lower = format.trimmed().toLower();
    const bool complete = lower.contains('d') && lower.contains('m') && lower.contains('y');
    return complete ? QString(lower).replace('m', 'M') : defaultDateFormat;
}

/// A year of two digits is the one within fifty years of today.
int fullYear(int twoDigits)
{
    // If this year is 2024, the earliest is 1974: 74 gives 1974, while 73 gives 1973, which is too
    // early and becomes 2073.
    const int earliest = QDate::currentDate().year() - 50;
    const int year = earliest / 100 * 100 + twoDigits;
    return year < earliest ? year + 100 : year;
}

[[noreturn]] void throwBadDate(const QString& text)
{
    throw EConvertError(QString("'%1' no es una fecha válida.").arg(text));
}

} // namespace

DateTime::DateTime(QDate date, QTime time)
    : m_days(double(date.toJulianDay() - julianDayZero) +
             time.msecsSinceStartOfDay() / millisecondsPerDay)
{
}

DateTime DateTime::encode(int year, int month, int day)
{
    // QDate alone would also accept negative years and years above 9999.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        throwBadDate(QString("%1/%2/%3").arg(day).arg(month).arg(year));
    return DateTime(QDate(year, month, day));
}

DateTime DateTime::now()
{
    const QDateTime moment = QDateTime::currentDateTime();
    return DateTime(moment.date(), moment.time());
}

DateTime DateTime::today()
{
    return DateTime(QDate::currentDate());
}

QDate DateTime::date() const
{
    return QDate::fromJulianDay(julianDayZero + split(m_days).first);
}

QTime DateTime::time() const
{
    return QTime::fromMSecsSinceStartOfDay(split(m_days).second);
}

QString shortDateFormat()
{
    return processDateFormat();
}

void setShortDateFormat(const QString& format)
{
    processDateFormat() = format;
}

QString regionalDateFormat()
{
    // Only the first letter decides: M/d/yy gives MM/dd/yyyy, and a pattern starting with d gives
    // the default.
    const QString regional = QLocale().dateFormat(QLocale::ShortFormat);
    if (regional.startsWith('y'))
        return "yyyy/MM/dd";
    return regional.startsWith('M') ? "MM/dd/yyyy" : defaultDateFormat;
}

QString dateToText(DateTime value, const QString& format)
{
    return value.date().toString(normalised(format));
}

QString timeToText(DateTime value)
{
    return value.time().toString("HH:mm:ss");
}

QString dateTimeToText(DateTime value)
{
    return value.time() == QTime(0, 0) ? dateToText(value)
                                       : dateToText(value) + ' ' + timeToText(value);
}

std::optional<DateTime> tryParseDateTime(const QString& text, const QString& format)
{
    // The back reference demands the same separator twice, so 1/2-2024 fails. The time needs hours
    // and minutes; seconds may be missing.
    static const QRegularExpression shape(R"(\A(\d{1,4})([/.-])(\d{1,4})\2(\d{1,4}))"
                                          R"((?: +(\d\d?):(\d\d)(?::(\d\d))?)?\z)");
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    const QString pattern = normalised(format);
    // The slash is always taken: it is the only separator that date edits let the user type.
    if (!match.hasMatch() || !(pattern + '/').contains(match.captured(2)))
        return std::nullopt;

    const std::array numbers{match.captured(1), match.captured(3), match.captured(4)};
    const std::array places{pattern.indexOf('d'), pattern.indexOf('M'), pattern.indexOf('y')};
    // A part's rank is the number of pattern letters that start before it. In yyyy/MM/dd the year
    // has none before it and takes the first number, the day has two and takes the third.
    const auto numberAt = [&](qsizetype place) {
        return numbers.at(std::count_if(places.begin(), places.end(),
                                        [&](qsizetype other) { return other < place; }));
    };
    const QString year = numberAt(places[2]);
    const QDate date(year.size() == 2 ? fullYear(year.toInt()) : year.toInt(),
                     numberAt(places[1]).toInt(), numberAt(places[0]).toInt());
    // Groups that matched nothing convert to 0, so a text without a time means midnight.
    const QTime time(match.captured(5).toInt(), match.captured(6).toInt(),
                     match.captured(7).toInt());
    // Years of one or three digits are refused as ambiguous.
    if ((year.size() != 2 && year.size() != 4) || !date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime(date, time);
}

DateTime parseDateTime(const QString& text, const QString& format)
{
    if (const auto value = tryParseDateTime(text, format))
        return *value;
    throwBadDate(text);
}

QString toIsoText(DateTime value)
{
    // Milliseconds are cut, not rounded: 23:59:59.700 is written as 23:59:59.
    return value.date().toString(Qt::ISODate) + ' ' + timeToText(value);
}

std::optional<DateTime> tryParseIsoText(const QString& text)
{
    const QStringView view(text);
    const QDate date = QDate::fromString(view.left(10), Qt::ISODate);
    // The character after the date is skipped unread, so a blank and a T both serve. If nothing
    // follows it, the time is invalid and the text is refused.
    const QTime time =
        view.size() > 10 ? QTime::fromString(view.mid(11), Qt::ISODate) : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime(date, time);
}

DateTime parseIsoText(const QString& text)
{
    if (const auto value = tryParseIsoText(text))
        return *value;
    throwBadDate(text);
}

} // namespace platform
