/*
 * Drives the module's form as a user would and turns rows into text that tests can compare.
 * start() loads the module with the login, select() presses the buttons and fills in the query
 * dialog, and both textsOf() join fields with "|", so that rows of a data set and of a direct
 * query can be set side by side. form() and data() can be used only after start().
 */
#include "tests/report/Report.h"

#include "platform/os/WideText.h"
#include "report/CNmRdepq.h"

#include <QComboBox>
#include <QTest>

using namespace platform;

namespace tests {

// Runs before the base destructor, so the module is unloaded while the database server, if there
// is one, is still up.
Report::~Report()
{
    VmxUnLoadDll();
}

void Report::start()
{
    host::stampLaunchValue();
    std::apply([](const auto&... text) { VmxLoadDll(asWide(text)...); },
               host::startTextsFor(login));
    form().activateWindow();
    // The result is dropped on purpose: a window that never becomes active does not fail the test
    // here.
    std::ignore = QTest::qWaitForWindowActive(&form());
}

void Report::startAndSelect()
{
    start();
    set("EdtCodCont", "1");
    select();
}

void Report::select(const QList<Condition>& conditions)
{
    press("BtnDatos");
    inDialog([] { press("DBQbe1"); },
             [&](QDialog& dialog) { enterConditions(dialog, conditions); });
}

void Report::enterConditions(QDialog& dialog, const QList<Condition>& conditions)
{
    for (qsizetype row = 0; row < conditions.size(); ++row) {
        // The dialog gets another row only when the condition has none yet.
        if (row == dialog.findChildren<QComboBox*>("field").size())
            clerk::press(dialog, "addCondition");
        const auto& [field, test, value] = conditions[row];
        for (const auto& [name, choice] : {std::pair{"field", field}, {"test", test}}) {
            QComboBox* list = dialog.findChildren<QComboBox*>(name).at(row);
            // An unknown text would leave the list on its former choice without notice. On failure
            // the function returns before accept().
            ASSERT_GE(list->findText(choice), 0) << choice.toStdString();
            list->setCurrentText(choice);
        }
        dialog.findChildren<QLineEdit*>("value").at(row)->setText(value);
    }
    dialog.accept();
}

void Report::set(const QString& control, const QString& value)
{
    clerk::set(form(), control, value);
}

void Report::press(const QString& control)
{
    clerk::press(form(), control);
}

QStringList Report::textsOf(DataSet& rows, const QStringList& fields)
{
    QStringList texts;
    for (int position = 0; position < rows.recordCount(); ++position) {
        QStringList values;
        for (const QString& field : fields)
            values += rows.valueAt(position, rows.fieldIndex(field)).toText();
        texts += values.join('|');
    }
    return texts;
}

QStringList Report::textsOf(const QString& sql)
{
    QStringList texts;
    for (const Value::Array& row : rows(sql)) {
        QStringList values;
        for (const Value& value : row)
            values += value.toText();
        texts += values.join('|');
    }
    return texts;
}

void Report::clearPayroll()
{
    for (const char* table : {"nm_preno", "nm_contr", "nm_cuent", "bi_emple"})
        execute(QString("DELETE FROM %1 WHERE cod_empr = 1").arg(table));
}

void Report::addContract(double employee, const QString& contract, const QString& changes)
{
    // An employee may get several contracts, so a second insert of the same person is passed over.
    // The blanks around the names are there to be trimmed.
    execute("INSERT INTO bi_emple VALUES (1, ?, ' Ana ', 'Peña ') ON CONFLICT DO NOTHING",
            {employee});
    execute("INSERT INTO nm_contr VALUES (1, ?, ?, 1, 1, 1, 1, 1000, 'AUX05', 100,"
            " 1, 1, 2, 3, 0, 5, 0, 1, 'OR', 'A', 'PROP', 'A')",
            {employee, contract});
    if (!changes.isEmpty()) {
        execute("UPDATE nm_contr SET " + changes + " WHERE cod_empl = ? AND nro_cont = ?",
                {employee, contract});
    }
}

// Dated today, so that the line is selected without setting any dates on the form.
void Report::addLine(double employee, const QString& contract, int conceptCode, double amount)
{
    execute("INSERT INTO nm_preno VALUES ('X', ?, 'A', 1, ?, ?, ?, 1, ?, ?, 'N', NULL, NULL, NULL,"
            " 1, 2, 3, 0, 5)",
            {DateTime::today(), employee, contract, conceptCode, amount, DateTime::today()});
}

} // namespace tests
