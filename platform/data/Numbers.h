#pragma once

#include <QString>

#include <cmath>

namespace platform {

/// Reads decimal digits with an optional sign, and nothing else. Throws EConvertError.
int parseInteger(const QString& text);
/// Reads digits with an optional sign and the regional decimal separator. Throws EConvertError,
/// also for thousands separators: "1.234" must not mean two things.
double parseFloat(const QString& text);
/// Plain digits with the regional decimal separator, never with an exponent.
QString floatToText(double value);

/// Writes numbers with thousands separators, in the characters of the user's regional settings as
/// they are when the object is made.
class NumberFormat {
public:
    NumberFormat();

    /// Rounds half away from zero. What rounds to zero has no sign.
    QString format(double value, int decimals) const;

private:
    QString m_thousands;
    QString m_decimal;
};

/// A running total that keeps the rounding error of each addition, so that millions of amounts
/// still add up to the cent (Neumaier's summation).
class Sum {
public:
    Sum& operator+=(double amount)
    {
        const double total = m_total + amount;
        m_lost += std::abs(m_total) >= std::abs(amount) ? (m_total - total) + amount
                                                        : (amount - total) + m_total;
        m_total = total;
        return *this;
    }

    double value() const { return m_total + m_lost; }

private:
    double m_total = 0;
    double m_lost = 0;
};

} // namespace platform
