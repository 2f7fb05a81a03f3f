/*
 * Checks the date and text helpers of Routines against tables of inputs and results, without a
 * form or a database.
 */
#include "tests/support/Testing.h"

#include "frame/Routines.h"

using namespace platform;
using namespace frame;

namespace tests {
namespace {

// Month and year steps clamp to the last day of the month reached and drop the time: 31 March
// 10:30 plus one month is 30 April 0:00. The unit letter may have either case.
TEST(Routines, SumaAFechaClampsTheDayAndKeepsTheTimeOnlyForDaysAndWeeks)
{
    const struct {
        qint16 amount;
        char unit;
        DateTime from;
        DateTime result;
    } cases[] = {
        {1, 'm', at(2024, 1, 31), at(2024, 2, 29)},
        {1, 'M', at(2100, 1, 31), at(2100, 2, 28)},
        {1, 'M', at(2023, 3, 31, 10, 30), at(2023, 4, 30)},
        {-13, 'M', at(2024, 1, 15), at(2022, 12, 15)},
        {24, 'M', at(2024, 1, 15), at(2026, 1, 15)},
        {1, 'y', at(2024, 2, 29), at(2025, 2, 28)},
        {-24, 'A', at(2024, 2, 29), at(2000, 2, 29)},
        {2, 'D', at(2024, 5, 3, 10, 30), at(2024, 5, 5, 10, 30)},
        {-1, 's', at(2024, 5, 3, 10, 30), at(2024, 4, 26, 10, 30)},
    };
    for (const auto& [amount, unit, from, result] : cases)
        EXPECT_EQ(SumaAFecha(amount, unit, from, false), result) << amount << unit;

    // With the last argument true the day is not clamped. 31 January plus one month gives the day
    // after February ends, 1 March, and not 2 March as carrying both surplus days would.
    EXPECT_EQ(SumaAFecha(1, 'M', at(2024, 1, 31), true), at(2024, 3, 1));
    EXPECT_EQ(failureOf([] { SumaAFecha(1, 'X', {}, true); }),
              "Unidad de Tiempo inválida para la función SumaAFecha");
}

TEST(Routines, MonthsBeginAndEndAtMidnightAndImpossibleDaysFail)
{
    EXPECT_EQ(PrimerDiaMes(at(2024, 2, 17, 9, 0)), at(2024, 2, 1));
    EXPECT_EQ(UltimoDiaMes(at(2024, 1, 31, 9, 0)), at(2024, 1, 31));
    EXPECT_EQ(UltimoDiaMes(at(2023, 12, 31)), at(2023, 12, 31));
    // Month 0 counts as December of the year before.
    EXPECT_EQ(AjustarFecha(2024, 0, 31), at(2023, 12, 31));
    EXPECT_THROW(AjustarFecha(2023, 2, 32), EConvertError);
    EXPECT_THROW(AjustarFecha(2023, 2, 0), EConvertError);
    EXPECT_THROW(UltimoDiaMes(at(9999, 12, 1)), EConvertError);
}

// An unknown letter, and a lower-case d is one, gives an empty text, but only if that letter is
// needed: "12" at length 2 passes with x for both. A negative length also gives an empty text.
TEST(Routines, AjustarTextoPadsAndCutsOnTheNamedSide)
{
    const struct {
        qint16 length;
        const char* text;
        char cut;
        char pad;
        const char* result;
    } cases[] = {{3, "7", 'D', 'D', "007"},  {3, "7", 'D', 'I', "700"}, {2, "123", 'D', 'D', "12"},
                 {2, "123", 'I', 'D', "23"}, {3, "7", 'D', 'd', ""},    {2, "123", 'x', 'D', ""},
                 {2, "12", 'x', 'x', "12"},  {-1, "12", 'D', 'D', ""}};
    for (const auto& [length, text, cut, pad, result] : cases)
        EXPECT_EQ(AjustarTexto(length, text, cut, '0', pad), result) << text << cut << pad;
}

} // namespace
} // namespace tests
