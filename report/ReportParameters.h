#pragma once

#include <QString>

#include <array>

namespace report {

/// Normal, extra, additional, final settlement, severance, extralegal bonus, bonuses, vacation: the
/// letter of each type that is included, and an empty text for the others.
using PayrollTypeLetters = std::array<QString, 8>;

/// The organisational levels 2 to 6, as the pieces of a unit code.
using UnitLevels = std::array<QString, 5>;
/// How many characters each of them takes in the 12 of the code.
inline constexpr std::array<qint16, 5> unitLevelWidths{2, 3, 2, 2, 3};

/// Cuts a unit code into its levels. A short code gives short or empty pieces.
inline UnitLevels splitUnitCode(const QString& code)
{
    UnitLevels levels;
    for (size_t level = 0, start = 0; level < levels.size(); start += unitLevelWidths[level++])
        levels[level] = code.mid(qsizetype(start), unitLevelWidths[level]);
    return levels;
}

/// All that the data module knows of the parameters form.
class ReportParameters {
public:
    virtual bool filtersByUnit() const = 0;
    /// The levels of the unit code that the user has typed.
    virtual UnitLevels unitLevels() = 0;
    virtual QString documentNumber() const = 0;
    virtual QString reportTitle() const = 0;
    virtual QString observations() const = 0;
    /// The column list of the selection's ORDER BY.
    virtual QString ordering() const = 0;
    virtual PayrollTypeLetters typeLetters() const = 0;
    /// The session's user code.
    virtual QString CodiUsua() const = 0;
    virtual void showRowCount(const QString& text) = 0;

protected:
    ~ReportParameters() = default;
};

} // namespace report
