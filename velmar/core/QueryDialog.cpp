/*
 * Lets the user build conditions row by row and turns them into QueryCondition objects on
 * acceptance. The field chosen in a row decides which tests it offers, and field and test together
 * decide whether its value box is enabled. Both reactions hang on the combo boxes' signals, so
 * addRow connects them before it fills the tests for the first time. accept reads the rows from
 * top to bottom and closes the dialog only when each chosen field has a usable value.
 */
#include "velmar/core/QueryDialog.h"

#include "platform/data/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QScrollArea>

using namespace platform;

namespace velmar {
namespace {

using Test = QueryCondition::Test;

Test chosenTest(const QComboBox& tests)
{
    // The test is stored as the item's data, so its position in the list does not matter. A list
    // just cleared has no data, which reads as 0, that is Test::Equal.
    return Test(tests.currentData().toInt());
}

} // namespace

QueryDialog::QueryDialog(std::vector<Field> fields, QString dateFormat)
    : Dialog(frontWindow(), "queryByExample"), m_fields(std::move(fields)),
      m_dateFormat(std::move(dateFormat)), m_list(column({}, 4))
{
    setWindowTitle("Selección");
    auto* list = new QScrollArea;
    list->setWidgetResizable(true);
    list->setWidget(fill(new QWidget, column({m_list, stretch}), {6, 6, 6, 6}));

    auto* more = named<GlyphButton>("addCondition", "Añadir co&ndición");
    more->onClick = [this] {
        addRow();
        m_rows.back().field->setFocus();
    };
    auto* advice = new QLabel("Se seleccionan los registros que cumplen todas las condiciones; "
                              "sin condiciones, todos.");
    fill(this, column({advice, {list, 1}, row({more, stretch, createButtons()})}),
         {10, 10, 10, 10});
    for (int count = 0; count < 3; ++count)
        addRow();
    m_rows.front().field->setFocus();
    resize(540, 220);
}

void QueryDialog::addRow()
{
    const Row added{named<QComboBox>("field"), named<QComboBox>("test"), named<QLineEdit>("value")};
    added.field->addItem("(sin condición)");
    for (const Field& field : m_fields)
        added.field->addItem(field.label);
    added.test->setMinimumWidth(110);
    m_list->addLayout(row({added.field, added.test, {added.value, 1}}));
    // Continues the tab chain from the previous row's value box; by creation order the new row
    // would come after the buttons.
    if (!m_rows.empty())
        setTabOrder(m_rows.back().value, added.field);
    setTabOrder(added.field, added.test);
    setTabOrder(added.test, added.value);
    m_rows.push_back(added);

    // The row is captured by value, because m_rows may move its elements when it grows.
    bindEvent(added.field, &QComboBox::currentIndexChanged, this, [=, this] { offerTests(added); });
    bindEvent(added.test, &QComboBox::currentIndexChanged, this, [=, this] {
        added.value->setEnabled(fieldOf(added) && chosenTest(*added.test) != Test::Empty);
    });
    offerTests(added);
}

void QueryDialog::offerTests(const Row& row)
{
    const Field* field = fieldOf(row);
    // Clearing the list and adding its first item both change the current index, so the value box
    // is re-evaluated even when the new field ends up with the same test.
    row.test->clear();
    row.test->setEnabled(field != nullptr);
    row.test->addItem("Igual a", int(Test::Equal));
    row.test->addItem("Diferente de", int(Test::Different));
    row.test->addItem("Menor que", int(Test::Less));
    row.test->addItem("Mayor que", int(Test::Greater));
    if (field && field->type == ValueType::Text)
        row.test->addItem("Comienza por", int(Test::BeginsWith));
    row.test->addItem("Vacío", int(Test::Empty));

    const bool isDate = field && field->type == ValueType::DateTime;
    row.value->setPlaceholderText(isDate ? dateToText(DateTime::today(), m_dateFormat) : QString());
}

const Field* QueryDialog::fieldOf(const Row& row) const
{
    // Item 0 is "(sin condición)", so item 1 stands for m_fields[0] and item 0 gives -1, no field.
    const int index = row.field->currentIndex() - 1;
    return index < 0 ? nullptr : &m_fields[index];
}

Value QueryDialog::valueOf(const Row& row) const
{
    // The row must name a field. Spaces count in a text value but are trimmed from others, so two
    // spaces are a value for a text field and an empty entry for a number.
    const ValueType type = fieldOf(row)->type;
    const QString text = type == ValueType::Text ? row.value->text() : row.value->text().trimmed();
    if (text.isEmpty())
        throw EConvertError("Escriba un valor o elija la condición \"Vacío\".");
    if (type == ValueType::DateTime)
        return parseDateTime(text, m_dateFormat);
    return Value(text).convertedTo(type);
}

void QueryDialog::accept()
{
    // A failed attempt leaves the conditions of the rows above the failing one, which would
    // otherwise be added twice.
    m_conditions.clear();
    for (const Row& row : m_rows) {
        const Field* field = fieldOf(row);
        if (!field)
            continue;
        const Test test = chosenTest(*row.test);
        try {
            m_conditions.push_back({*field, test, test == Test::Empty ? Value() : valueOf(row)});
        } catch (const EConvertError& failure) {
            showMessage(field->label + ": " + failure.what(), MessageKind::Error);
            row.value->setFocus();
            row.value->selectAll();
            return;
        }
    }
    Dialog::accept();
}

} // namespace velmar
