#pragma once

#include "tests/support/Payroll.h"

#include "report/DNmRdepq.h"
#include "report/UNmRdepq.h"

namespace tests {

/// The module, linked into the test so that it can be looked into, on the sample database.
class Report : public Payroll {
protected:
    /// Field label, test and value, as the user enters them in the query-by-example dialog.
    using Condition = std::array<QString, 3>;

    explicit Report(Engine engine = Engine::SQLite) : Payroll(engine) {}
    ~Report() override;

    void start();
    /// Starts, enters the accounting code of all payroll types, and selects.
    void startAndSelect();
    /// Presses "Datos" and "Selección".
    void select(const QList<Condition>& conditions = {});
    static void enterConditions(QDialog& dialog, const QList<Condition>& conditions);

    static void set(const QString& control, const QString& value);
    static void press(const QString& control);
    static report::TfrmRdepq& form() { return *report::frmRdepq; }
    static report::TDtmNmRdepq& data() { return *report::DtmNmRdepq; }

    /// For each row shown, these fields joined by "|".
    static QStringList textsOf(platform::DataSet& rows, const QStringList& fields);
    QStringList textsOf(const QString& sql);

    // A payroll made by the test, in company 1.
    void clearPayroll();
    /// `changes` is the SET list of an UPDATE of the new contract.
    void addContract(double employee, const QString& contract, const QString& changes = {});
    void addLine(double employee, const QString& contract, int conceptCode, double amount);
};

} // namespace tests
