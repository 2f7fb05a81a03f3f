#pragma once

#include "velmar/server/Database.h"

#include <array>

// What a sample company has besides its people.

namespace sample {

struct Company {
    int code;
    int employees;

    int unitCount() const { return std::max(employees / 40, code == 1 ? 4 : 2); }
};

/// The levels 2 to 6 of a unit. Units count from 0, and a unit's node in the tree is that plus 100.
std::array<int, 5> levelsOf(int unit);

struct Position {
    const char* code;
    const char* name;
    const char* level;
    double salary;
};

inline constexpr std::array positions{
    Position{"DIR01", "DIRECTOR DE ÁREA", "01", 11'842'500},
    Position{"PRO03", "PROFESIONAL UNIVERSITARIO", "03", 5'236'900},
    Position{"TEC02", "TÉCNICO ADMINISTRATIVO", "04", 3'118'450},
    Position{"AUX05", "AUXILIAR DE SERVICIOS", "05", 1'905'300},
    Position{"ASE01", "ASESOR JURÍDICO", "02", 8'470'000},
};

enum ConceptCode {
    Salary = 1,
    TransportAllowance = 10,
    Representation = 11,
    FoodAllowance = 12,
    Overtime = 20,
    /// Prints as UnionBonus for people in the position state "SIND".
    ServiceBonus = 30,
    UnionBonus = 31,
    SalaryAdjustment = 35,
    Bonus = 40,
    ExtralegalBonus = 42,
    Vacation = 50,
    Severance = 60,
    Settlement = 70,
    Health = 500,
    Pension = 510,
    VoluntaryPension = 515,
    Withholding = 530,
    Loan = 600,
    /// The first of `agreementCount` small deductions.
    FirstAgreement = 701,
};
inline constexpr int agreementCount = 9;
/// Of each kind of social-security entity, coded from 1.
inline constexpr int entityCount = 3;

/// The company itself, its units, positions, concepts, entities and accounting codes.
void addCatalogues(velmar::Database& database, const Company& company);

} // namespace sample
