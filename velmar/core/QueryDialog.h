#pragma once

#include "platform/ui/Dialog.h"
#include "velmar/core/QueryConditions.h"

class QBoxLayout;
class QComboBox;
class QLineEdit;

namespace velmar {

/// The dialog of a query by example: a list of conditions, all of which must hold.
class QueryDialog : public platform::Dialog {
    Q_OBJECT

public:
    QueryDialog(std::vector<platform::Field> fields, QString dateFormat);

    /// After the dialog was accepted.
    const std::vector<QueryCondition>& conditions() const { return m_conditions; }

    /// Stays open, with a message, while a value does not suit its field.
    void accept() override;

private:
    struct Row {
        QComboBox* field;
        QComboBox* test;
        QLineEdit* value;
    };

    void addRow();
    void offerTests(const Row& row);
    /// Null while the row names no field.
    const platform::Field* fieldOf(const Row& row) const;
    platform::Value valueOf(const Row& row) const;

    std::vector<platform::Field> m_fields;
    QString m_dateFormat;
    QBoxLayout* m_list;
    std::vector<Row> m_rows;
    std::vector<QueryCondition> m_conditions;
};

} // namespace velmar
