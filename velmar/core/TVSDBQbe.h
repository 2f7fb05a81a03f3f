#pragma once

#include "platform/ui/Controls.h"
#include "velmar/core/QueryConditions.h"
#include "velmar/core/SClientDataSet.h"

namespace velmar {

/// The query-by-example button: it adds the user's conditions to a data set's query and opens it.
///
/// Every run starts from the text that Inicializar took, so nothing piles up.
class TVSDBQbe : public platform::GlyphButton {
    Q_OBJECT

public:
    using GlyphButton::GlyphButton;

    /// 1 when the query has a WHERE clause.
    int Tag = 0;
    QString dateFormat;
    /// Unless empty, every run is restricted to this company of the table with the alias A.
    QString companyCode;
    /// Tells the component's users that the data set's field names are in capitals.
    bool upperCaseNames = false;
    /// Writes the conditions' columns in capitals.
    bool SQLUpperCase = false;
    // Conditions always go to the server and every run fetches anew, whatever these two say.
    bool PermiteFiltro = false;
    bool Refrescar = true;
    /// Runs on a click, when the conditions are in the text and the data set is about to open.
    std::function<void()> OnSetupParametros;

    void SetDataset(SClientDataSet* dataSet);
    /// Takes the data set's text as the start of every run. Only an administrator is offered the
    /// audit fields.
    void Inicializar(bool administrator);
    /// Reopens the data set with a further condition, which begins with " AND" or " WHERE".
    void Vquery(const QString& condition);

    /// Runs onClick, whose failure ends the click, then the dialog, then the query.
    void performClick() override;

private:
    SClientDataSet& dataSet() const;
    std::vector<platform::Field> offeredFields() const;
    void runConditions(const std::vector<QueryCondition>& conditions);
    void run(const QString& condition, const std::function<void()>& bindParameters);
    /// The word that joins a further condition to the text and `earlier` conditions.
    QString conjunction(const QString& earlier) const;

    QPointer<SClientDataSet> m_dataSet;
    QString m_baseText;
    QString m_textOfLastRun;
    bool m_administrator = false;
};

} // namespace velmar
