/*
 * Reads and writes numbers with the decimal mark of the regional settings. Parsing is strict and
 * throws EConvertError. Formatting works on decimal text from plainDigits, which roundedDigits
 * rounds and NumberFormat then groups in threes.
 */
#include "platform/data/Numbers.h"

#include "platform/data/Exception.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <string>

namespace platform {
namespace {

/// The shortest decimal text that reads back as the value.
std::string plainDigits(double value)
{
    std::array<char, 400> buffer; // Holds any double without an exponent.
    return {buffer.begin(),
            std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

/// The digits of a magnitude times 10^decimals, rounded half up. It rounds the decimal text
/// because the double nearest to 1.005 lies below it and would otherwise round down.
std::string roundedDigits(double magnitude, size_t decimals)
{
    std::string digits = plainDigits(magnitude);
    const size_t whole = std::min(digits.find('.'), digits.size());
    digits.erase(whole, 1);
    // One digit beyond the wanted ones is kept to decide the rounding. For 1.005 and 2 decimals,
    // 1005 loses its 5, carries, and gives 101, that is 1.01.
    digits.resize(whole + decimals + 1, '0');

    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : char(*digit + 1);
    }
    // A carry that runs through every nine adds a digit: 9.99 with 1 decimal goes from 99 to 00
    // and then 100, that is 10.0.
    return carry ? '1' + digits : digits;
}

} // namespace

int parseInteger(const QString& text)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    // toInt ignores surrounding blanks, so they are refused here. An empty text is already
    // invalid, so front() is not reached.
    if (!valid || text.front().isSpace() || text.back().isSpace())
        throw EConvertError(QString("'%1' no es un número entero válido.").arg(text));
    return value;
}

double parseFloat(const QString& text)
{
    const QString point = QLocale().decimalPoint();
    const QRegularExpression shape(
        QString(R"(\A[+-]?\d+(%1\d*)?\z)").arg(QRegularExpression::escape(point)));
    bool valid = false;
    const double value = QString(text).replace(point, ".").toDouble(&valid);
    if (!valid || !shape.match(text).hasMatch())
        throw EConvertError(QString("'%1' no es un número válido.").arg(text));
    return value;
}

QString floatToText(double value)
{
    // Negative zero equals 0 and is replaced by it, so no minus sign appears.
    QString text = QString::fromStdString(plainDigits(value == 0 ? 0 : value));
    return text.contains('.') ? text.replace('.', QLocale().decimalPoint()) : text;
}

NumberFormat::NumberFormat()
    : m_thousands(QLocale().groupSeparator()), m_decimal(QLocale().decimalPoint())
{
    // The two marks must differ, or a formatted number would be ambiguous.
    if (m_thousands.isEmpty() || m_thousands == m_decimal)
        m_thousands = m_decimal == "," ? "." : ",";
}

QString NumberFormat::format(double value, int decimals) const
{
    if (!std::isfinite(value))
        throw EConvertError("Un valor del reporte no es un número válido.");

    const std::string digits = roundedDigits(std::abs(value), decimals);
    // The last digits, as many as there are decimals, form the fraction.
    const size_t whole = digits.size() - decimals;
    QString text;
    text.reserve(std::ssize(digits) * 4 / 3 + 2);
    // The sign depends on the rounded digits: -0.004 with 2 decimals is written as zero without a
    // minus.
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos)
        text += '-';
    // For 1234.5 with 2 decimals the digits are 123450 and whole is 4: a thousands mark goes
    // before index 1 and the decimal mark before index 4. With no decimals, index whole is never
    // reached and no decimal mark is written.
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i == whole)
            text += m_decimal;
        else if (i > 0 && i < whole && (whole - i) % 3 == 0)
            text += m_thousands;
        text += QLatin1Char(digits[i]);
    }
    return text;
}

} // namespace platform
