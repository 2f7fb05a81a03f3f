/*
 * Feeds literals to the platform's conversions and compares the results: numbers, amounts, dates,
 * comma texts, Windows-1252 bytes and query parameters. Input that does not fit must throw instead
 * of giving a near value. Cases that set no locale expect a decimal comma and the day before the
 * month.
 */
#include "tests/support/Testing.h"

#include "platform/data/Numbers.h"
#include "platform/data/Parameters.h"
#include "platform/data/Text.h"

using namespace platform;

namespace tests {
namespace {

using Values = Sandbox;

TEST_F(Values, NumbersAreReadStrictly)
{
    EXPECT_EQ(parseInteger("007"), 7);
    EXPECT_EQ(parseInteger("-2147483648"), INT_MIN);
    // The whole text must be the number, so a blank or letter at either end is refused. 2147483648
    // is one past INT_MAX.
    for (const char* bad : {"", " 1", "1 ", "1a", "0x10", "1,0", "2147483648", "1e3", "-"})
        EXPECT_THROW(parseInteger(bad), EConvertError) << bad;

    EXPECT_EQ(parseFloat("-1234,5"), -1234.5);
    for (const char* bad : {"", "1.234", "1e3", "nan", "inf", "1,2,3"})
        EXPECT_THROW(parseFloat(bad), EConvertError) << bad;

    EXPECT_THROW(Value(40000).toSmallInt(), EConvertError);
    EXPECT_THROW(Value(1.5).toInt(), EConvertError);
    EXPECT_EQ(Value(1e9).toText(), "1000000000");
}

TEST_F(Values, AmountsHaveThousandsSeparatorsAndNoNegativeZero)
{
    // The double nearest 1.005 lies just below it, yet 1,01 is expected, so rounding has to follow
    // the decimal digits. A value that rounds to zero loses its sign.
    const struct {
        const char* locale;
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {"C", 1234567.891, 2, "1,234,567.89"},
        {"es_ES", 1234.5, 2, "1.234,50"},
        {"es_CO", -999.995, 2, "-1.000,00"},
        {"es_CO", -0.004, 2, "0,00"},
        {"es_CO", -0.0, 2, "0,00"},
        {"es_CO", 1.005, 2, "1,01"},
        {"es_CO", 1e9, 0, "1.000.000.000"},
        {"en_US", 0.1 + 0.2, 2, "0.30"},
    };
    for (const auto& [locale, value, decimals, text] : cases) {
        // The formatter is built after this call so that it works with the row's locale.
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(NumberFormat().format(value, decimals), text);
    }
}

TEST_F(Values, AMillionAmountsAddUpToTheCent)
{
    Sum sum;
    double plain = 0;
    for (int line = 0; line < 1'000'000; ++line) {
        sum += 4'567'890.13;
        plain += 4'567'890.13;
    }
    EXPECT_EQ(NumberFormat().format(sum.value(), 2), "4.567.890.130.000,00");
    // Proves that a plain double drifts by at least a cent here; otherwise the check on Sum would
    // show nothing.
    EXPECT_NE(NumberFormat().format(plain, 2), "4.567.890.130.000,00") << "the case is too easy";
}

TEST_F(Values, DatesFollowTheFormat)
{
    EXPECT_EQ(parseDateTime("3/5/2024"), at(2024, 5, 3));
    EXPECT_EQ(parseDateTime("03/05/24 10:30"), at(2024, 5, 3, 10, 30));
    EXPECT_EQ(parseDateTime("05/03/2024", "mm/dd/yyyy"), at(2024, 5, 3));
    // Slashes may stand where the format has dashes. The reverse fails below, with 01-05-2024.
    EXPECT_EQ(parseDateTime("2024/05/03", "yyyy-MM-dd"), parseDateTime("2024-05-03", "yyyy-MM-dd"));
    for (const char* bad :
         {"", " ", "31/02/2024", "01-05-2024", "1/5", "1/5/202", "1/5/2024 25:00"})
        EXPECT_THROW(parseDateTime(bad), EConvertError) << bad;

    EXPECT_EQ(dateToText(at(2024, 5, 3), "MM/DD/YYYY"), "05/03/2024");
    EXPECT_EQ(dateTimeToText(at(1899, 12, 1, 23, 59)), "01/12/1899 23:59:00");
}

TEST_F(Values, CommaTextsSplitAndJoin)
{
    EXPECT_THAT(splitCommaText(""), IsEmpty());
    EXPECT_THAT(splitCommaText(R"(a b, "c, ""d""",,e,)"),
                ElementsAre("a", "b", "c, \"d\"", "", "e", ""));
    // A list holding one empty text must not join to an empty text, which splits into no entries.
    for (const QStringList& entries : {QStringList{""}, {"A, B", "\"", "", " x "}})
        EXPECT_EQ(splitCommaText(joinCommaText(entries)), entries);
}

TEST_F(Values, Windows1252HasTheEuroAndNoGreek)
{
    // The emoji takes two UTF-16 units but becomes one question mark.
    EXPECT_EQ(toWindows1252("Ñ€Ÿ Ω😀"), "\xD1\x80\x9F ??");
    EXPECT_EQ(fromWindows1252("\xD1\x80\x9F"), "Ñ€Ÿ");
}

TEST_F(Values, ParametersFollowTheTextAndKeepTheirValues)
{
    Parameters parameters;
    parameters.follow("select :a, :B");
    parameters.bind("b", 7);
    // Quoted names, the cast and the comments hold no parameters. That leaves c and b, with C
    // counted as c; b keeps its 7 and a is gone.
    parameters.follow("select ':x', \":y\", 1::text, :c, :b, :C -- :z\n /* :w */");

    ASSERT_EQ(parameters.size(), 2U);
    EXPECT_EQ(parameters.at(0).name.text(), "c");
    EXPECT_EQ(parameters.at(1).value, 7);
    EXPECT_THROW(parameters.bind("a", 1), EDatabaseError);
}

} // namespace
} // namespace tests
