/*
 * Invents the people of a company and writes their contracts, accounts and payroll lines. What a
 * person gets follows from the employee's index by remainders and not from chance, so the same
 * index gives the same case each time, and only the dates follow the current month. addStaff runs
 * addEmployee for each index, which adds one contract or two, and each contract adds its accounts
 * and lines. The rows wait in five TableWriters, so finish must be called at the end.
 */
#include "tools/sample/Staff.h"

#include "tools/sample/TableWriter.h"

#include <cmath>

using namespace platform;
using velmar::Database;

namespace sample {
namespace {

// Eleven given names and thirteen surnames: the lengths have no common divisor, so the
// combinations are slow to repeat.
constexpr std::array givenNames{"MARÍA JOSÉ", "JUAN SEBASTIÁN", "LUZ ÁNGELA",  "ANDRÉS FELIPE",
                                "INÉS",       "JHON JAIRO",     "DIANA LUCÍA", "ÓSCAR IVÁN",
                                "YOLANDA",    "HERNÁN DARÍO",   "SOFÍA"};
constexpr std::array surnames{"MUÑOZ",    "GÓMEZ",    "PEÑA",       "RODRÍGUEZ", "CASTAÑO",
                              "QUINTERO", "ZÚÑIGA",   "BELTRÁN",    "OSPINA",    "CÁRDENAS",
                              "IBÁÑEZ",   "MOSQUERA", "ARISTIZÁBAL"};

// One payroll line before it is tied to a contract and a day. The amount is not rounded yet.
struct Line {
    int conceptCode;
    double quantity;
    double amount;
    const char* payrollType = "N";
    /// Set on a line that is already paid.
    Value document{};
};

// What the accounts and lines of a contract are derived from. The employee is the index from 0,
// not a stored number.
struct Contract {
    int employee;
    double identification;
    QString number;
    int unit;
    Position position;
};

// Gives ten lines to a contract, 19 to those of employee 2 and 11 to those of employees 0, 12, 24
// and so on.
std::vector<Line> linesOf(const Contract& contract, double salary)
{
    const int index = contract.employee;
    const double hours = 2 + index % 9;
    // Each contract gets one of these seven, by the index: employee 9 has 9 % 7 = 2, the
    // settlement. Their payroll types are all different, and none is the usual "N".
    const std::array occasional{Line{SalaryAdjustment, 1, salary * 0.031, "E"},
                                Line{SalaryAdjustment, 1, salary * 0.012, "A"},
                                Line{Settlement, 1, salary * 1.4, "D"},
                                Line{Severance, 360, salary * 1.08, "C"},
                                Line{ExtralegalBonus, 1, salary * 0.25, "X"},
                                Line{Bonus, 15, salary / 2, "P"},
                                Line{Vacation, 15, salary * 0.52, "V"}};

    // The two salary limits choose between concepts. Overtime is a 220th of the salary per hour
    // plus a quarter: 4 hours on 2,200,000 make 10,000 * 1.25 * 4 = 50,000.
    std::vector<Line> lines{
        {Salary, 30, salary},
        {Health, 30, salary * 0.04},
        {Pension, 30, salary * 0.04},
        salary < 3.5e6 ? Line{TransportAllowance, 30, 200'000}
                       : Line{Representation, 30, salary / 10},
        {FoodAllowance, 30, 102'347},
        {Overtime, hours, salary / 220 * 1.25 * hours},
        {ServiceBonus, 1, salary * 0.35 / 12},
        {salary > 5e6 ? Withholding : Loan, 1, salary * 0.057},
        {VoluntaryPension, 1, 50'000.0 + 10'000 * (index % 8)},
        occasional[index % occasional.size()],
    };
    for (int agreement = 0; index == 2 && agreement < agreementCount; ++agreement)
        lines.push_back({FirstAgreement + agreement, 1, 18'500.5 + 7'250 * agreement});
    // The document number is what marks the line as paid when its row is built.
    if (index % 12 == 0)
        lines.push_back({SalaryAdjustment, 1, salary * 0.06, "N", "RES-0457"});
    return lines;
}

// Holds one writer per table for one company. Each sends its rows when it has 40, regardless of
// the others, so payroll lines can reach the database before the employee they belong to.
class StaffWriter {
public:
    StaffWriter(Database& database, const Company& company)
        : m_company(company), m_employees(database, "bi_emple"), m_contracts(database, "nm_contr"),
          m_accounts(database, "nm_cuent"), m_prePayroll(database, "nm_preno"),
          m_accumulated(database, "nm_acumu")
    {
    }

    void addEmployee(int index)
    {
        // Older identity cards have eight digits, newer ones ten.
        const double identification =
            (index % 3 == 0 ? 1'020'734'615.0 : 52'104'380.0) + index * 7'919.0;
        // Shifts the names by five in company 2, while the identification depends on the index
        // alone. The same number thus belongs to differently named people in the two companies.
        const int person = index + 5 * (m_company.code - 1);
        m_employees.add({m_company.code, identification, givenNames[person % givenNames.size()],
                         QString(surnames[person * 5 % surnames.size()]) + ' ' +
                             surnames[(person / 3 + 7) % surnames.size()]});

        // Spreads the employees over the units in runs: with 24 employees and 4 units, employee 13
        // gets 13 * 4 / 24 = 2. The result stays below the unit count because the index is below
        // the number of employees. The product is 64 bits wide so that it cannot overflow.
        const int unit = int(qint64(index) * m_company.unitCount() / m_company.employees);
        addContract({index, identification, "1", unit, positions[index % positions.size()]});
        // The second contract has the same person and unit but the last position, and so another
        // salary and other lines.
        if (index == 1)
            addContract({index, identification, "2", unit, positions.back()});
    }

    void finish()
    {
        for (TableWriter* table :
             {&m_employees, &m_contracts, &m_accounts, &m_prePayroll, &m_accumulated})
            table->flush();
    }

private:
    void addContract(const Contract& contract)
    {
        const int index = contract.employee;
        // Employee 1 earns 5,236,900 + 1,370 = 5,238,270 in company 1 and 250,000 less in company
        // 2. That is 4,988,270, below the limit of 5,000,000 in linesOf, so the same employee has
        // a loan there instead of withholding.
        const double salary =
            contract.position.salary + 1'370 * (index % 50) - 250'000 * (m_company.code - 1);
        const auto levels = levelsOf(contract.unit);
        // clang-format off
        m_contracts.add({m_company.code, contract.identification, contract.number,
                         1, 10 + contract.unit % 90, 1, 1, salary, contract.position.code,
                         100 + contract.unit, 1, levels[0], levels[1], levels[2], levels[3],
                         levels[4], 0, 1, "OR", index % 5 == 3 ? "N" : "A",
                         index % 9 == 4 ? "SIND" : "PROP", contract.number == "1" ? "A" : "I"});
        // clang-format on
        addAccounts(contract);

        int position = 0;
        for (const Line& line : linesOf(contract, salary)) {
            // The month's first and last day both get lines.
            const QDate day = position++ % 2 == 0 ? m_lastDay : m_firstDay;
            // Builds the row for both payroll tables, which therefore have the same columns and
            // differ here in the amount alone. Amounts are rounded to cents.
            const auto row = [&](double amount) {
                // clang-format off
                return Value::Array{
                    "NOMINA", DateTime(m_firstDay, QTime(8, 30)), "A", m_company.code,
                    contract.identification, contract.number, line.conceptCode, line.quantity,
                    std::round(amount * 100) / 100, DateTime(day), line.payrollType,
                    line.document.isNull() ? "N" : "S", "S", line.document,
                    levels[0], levels[1], levels[2], levels[3], levels[4]};
                // clang-format on
            };
            m_prePayroll.add(row(line.amount));
            // What has been accumulated so far is the first half of the month.
            if (day == m_firstDay)
                m_accumulated.add(row(line.amount / 2));
        }
    }

    void addAccounts(const Contract& contract)
    {
        const int index = contract.employee;
        const auto add = [&](const char* kind, int entity, const Value& number, const Value& type,
                             QDate start, const Value& earlierEntity) {
            // Accounts are numbered from 1 in each company, since each has its own StaffWriter.
            m_accounts.add({m_company.code, ++m_lastAccount, contract.identification,
                            contract.number, kind, entity, number, type, DateTime(start),
                            earlierEntity});
        };
        const QDate hired = m_firstDay.addYears(-3);
        // Employees 10, 21, 32 and so on have no bank account.
        if (index % 11 != 10) {
            // Employee 2 of company 1 gets 4,570,012,000 + 7,142 = 4,570,019,142, which needs more
            // than 32 bits.
            add("BAN", 1, QString::number(4'570'012'000LL + 3'571LL * index * m_company.code),
                index % 4 == 0 ? "CORRIENTE" : "AHORROS", hired, {});
        }
        for (const char* kind : {"AFP", "AFC", "APV"})
            add(kind, 1 + index / 2 % entityCount, {}, {}, hired, {});
        // Some have asked to change their health insurer from next month.
        const bool moving = index % 10 == 5;
        // Employee 5 moves: the row names entity 3, starts on the first of next month and keeps 1
        // as the earlier entity. The two always differ, as neighbouring indexes have different
        // remainders.
        add("EPS", 1 + index % entityCount, {}, {}, moving ? m_lastDay.addDays(1) : hired,
            moving ? QString::number(1 + (index + 1) % entityCount) : Value());
    }

    const Company m_company;
    const QDate m_firstDay = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    // Must stay below m_firstDay, because members are initialised in the order of their
    // declaration.
    const QDate m_lastDay = m_firstDay.addMonths(1).addDays(-1);
    TableWriter m_employees, m_contracts, m_accounts, m_prePayroll, m_accumulated;
    int m_lastAccount = 0;
};

} // namespace

void addStaff(Database& database, const Company& company)
{
    StaffWriter writer(database, company);
    for (int index = 0; index < company.employees; ++index)
        writer.addEmployee(index);
    writer.finish();
}

} // namespace sample
