/*
 * Runs a lookup from the caller's query to the accepted row. CapturarCampo passes a button's
 * settings on to CapturarDatos, which loads them into the single dialog and shows it modally.
 * While it is open, FormShow lists the rows or asks for conditions, the search handlers move
 * within them, and accepting copies the columns one position at a time, also into a target data
 * set if there is one. Settings and results live in the dialog and in globals, so a second lookup
 * started meanwhile would overwrite those of the first.
 */
#include "frame/DLLUFORM.h"

#include "platform/data/Exception.h"
#include "platform/data/Text.h"
#include "platform/ui/Messages.h"

#include <QScopeGuard>

using namespace platform;
using namespace velmar;

namespace frame {
namespace {

TCaptura& dialog()
{
    if (!Captura)
        throw Exception("La ventana de consulta no está disponible.");
    return *Captura;
}

/// Puts an entry of a name list into capitals without blanks, and returns it.
QString normaliseEntry(QStringList& names, qsizetype position)
{
    // A list that is too short counts as a blank entry, which takeValue reports by its position.
    if (position >= names.size())
        return {};
    return names[position] = trim(names[position]).toUpper();
}

} // namespace

bool CapturarCampo(TVPField& component)
{
    // Has to be set before the dialog is shown, as FormShow decides by it whether to list all rows
    // at once.
    dialog().FBoAbrir = component.Tag == 0;
    gCampoLookUp = &component;
    return CapturarDatos(component.remoteServer(), component.targetDataSet, component.queryLines,
                         component.Variables, component.targetFields, component.values,
                         component.Titulos, component.Titulo);
}

bool CapturarDatos(SDCOMConnection* pConexion, DataSet* pDataSet, const QStringList& pSql,
                   const QStringList& pVariables, const QStringList& pDestino,
                   QStringList& pValores, const QStringList& pTitulos, const QString& pTitulo)
{
    TCaptura& form = dialog();
    gBoAceptado = false;
    gTitulos = pTitulos;
    form.FVariables = pVariables;
    form.FValores.clear();
    form.FDestino = pDestino;
    form.FDataSet = pDataSet;
    form.setWindowTitle(pTitulo);

    // The previous query is closed before its server and text are replaced.
    form.CdsTmp->close();
    form.CdsTmp->RemoteServer = pConexion;
    form.CdsTmp->SQL.clear();
    form.CdsTmp->SQL.assign(pSql);

    if (trim(shortDateFormat()).isEmpty())
        setShortDateFormat(defaultDateFormat);
    TVSDBQbe& selection = *form.VSDBQbe1;
    selection.SetDataset(form.CdsTmp);
    // Records whether the query already has a condition, so that the next one is joined with AND
    // rather than a second WHERE. One line containing "where" in any case is enough.
    selection.Tag = pSql.filter("WHERE", Qt::CaseInsensitive).isEmpty() ? 0 : 1;
    selection.dateFormat = shortDateFormat();
    selection.upperCaseNames = true;
    selection.Inicializar(false);
    // The columns without rows, which the query by example needs before the user has chosen any.
    selection.Vquery(selection.Tag == 1 ? " AND 1=0" : " WHERE 1=0");

    form.DBGrid1->setEnabled(true);
    // A double-click closes the dialog through reject(), so its acceptance shows only in
    // gBoAceptado.
    const bool accepted = form.showModal() || gBoAceptado;
    // After a cancelled lookup the caller keeps the values it had.
    if (!form.FValores.isEmpty())
        pValores = form.FValores;
    form.CdsTmp->close();
    return accepted;
}

// Showing the rows

void TCaptura::FormShow(QObject*)
{
    VSDBQbe1->setFlat(false);
    const QDate today = QDate::currentDate();
    // The version follows the current date: in 2031 it reads "Versión 31.0 2031".
    LblVersion->setText("Versión " + today.toString("yy") + ".0 " + today.toString("yyyy"));
    if (FBoAbrir)
        VSDBQbe1->Vquery("");
    else
        VSDBQbe1->performClick();

    CmbCampos->clear();
    // Before an entry is added, count() is its position, so each column finds the title at the
    // same index and falls back on its own name.
    for (const Field& field : CdsTmp->fields())
        CmbCampos->addEntry(field.name.text(),
                            gTitulos.value(CmbCampos->count(), field.name.text()));
    CmbCampos->setCurrentIndex(0);
    edtBusqueda->clear();
    edtValor->clear();
    DBGrid1->setFocus();
}

void TCaptura::CdsTmpAfterOpen(DataSet&)
{
    // Titles are optional, but if given there must be exactly one per column; otherwise none is
    // applied and the columns keep their names.
    if (!gTitulos.isEmpty() && gTitulos.size() != std::ssize(CdsTmp->fields())) {
        showMessage("[Error en TITULOS][Falta definicion de titulos]");
    } else {
        for (int index = 0; index < gTitulos.size(); ++index)
            CdsTmp->setLabel(index, gTitulos[index]);
    }
    DBGrid1->layOutColumns();
}

void TCaptura::Datos1DataChange(QObject*)
{
    BitBtnAceptar->setEnabled(!CdsTmp->isEmpty());
}

// Accepting a row

void TCaptura::BitBtnAceptarClick(QObject*)
{
    // Starts afresh, so that values of an earlier attempt are not repeated. The first entry that
    // fails ends the loop.
    FValores.clear();
    for (qsizetype position = 0; position < FVariables.size(); ++position) {
        if (!takeValue(position))
            return;
    }
}

void TCaptura::DBGrid1DblClick(QObject* Sender)
{
    if (CdsTmp->isEmpty())
        return;
    BitBtnAceptarClick(Sender);
    reject();
    // Still in time after reject(), because CapturarDatos reads the flag only once the modal
    // dialog has returned.
    gBoAceptado = true;
}

bool TCaptura::takeValue(qsizetype position)
{
    const QString name = normaliseEntry(FVariables, position);
    if (name.isEmpty()) {
        showMessage(QString("[Error en VARIABLES][Linea (%1) vacia ]").arg(position + 1));
        return false;
    }
    if (FDataSet && !CdsTmp->hasField(name)) {
        showMessage("[Error en VARIABLES][no existe variable <" + name + "> en Query ]");
        return false;
    }
    FValores += CdsTmp->value(name).toText();
    if (!FDataSet)
        return true;

    const QString target = normaliseEntry(FDestino, position);
    if (target.isEmpty()) {
        showMessage(QString("[Error en DESTINO][Linea (%1) vacia ]").arg(position + 1));
        return false;
    }
    // If the target cannot be written, the field is left alone, but the value is still returned to
    // the caller.
    if (makeTargetWritable()) {
        takeLookupValue();
        // The raised tag tells the target's owner that the value comes from a lookup.
        int& tag = FDataSet->field(target).tag;
        // Puts the tag back even if set() throws: a tag of 5 is 1005 during the assignment and 5
        // afterwards.
        const auto restore = qScopeGuard([&tag, before = tag] { tag = before; });
        tag += 1000;
        FDataSet->set(target, FValores.last());
    }
    return true;
}

bool TCaptura::makeTargetWritable()
{
    if (FDataSet->isChanging())
        return true;
    // A target with rows needs gStAutoEditar and an empty one gStAutoInsertar; without the
    // matching "S" it stays as it is and the result is false.
    if (!FDataSet->isEmpty() && gStAutoEditar == "S")
        FDataSet->edit();
    else if (FDataSet->isEmpty() && gStAutoInsertar == "S")
        FDataSet->append();
    return FDataSet->isChanging();
}

void TCaptura::takeLookupValue()
{
    // The pointer is null if no button has started a lookup or if the last one has been destroyed.
    if (!gCampoLookUp)
        return;
    const QString column = trim(gCampoLookUp->LookUpField);
    if (column.isEmpty()) {
        gCampoLookUp->lookupValue.clear();
    } else if (CdsTmp->hasField(column)) {
        gCampoLookUp->lookupValue = CdsTmp->value(column).toText();
    } else {
        showMessage(" Error de parametrización de componente [" + gCampoLookUp->objectName() +
                        "] campo LookUpField [" + gCampoLookUp->LookUpField +
                        "] no encontrado en query de consulta ",
                    MessageKind::Error);
    }
}

// Searching

void TCaptura::CmbCamposClick(QObject*)
{
    // A search text belongs to the column it was typed for. Clearing it runs edtBusquedaChange,
    // which returns at once on empty text.
    edtBusqueda->clear();
    edtValor->clear();
}

void TCaptura::edtBusquedaKeyPress(QObject*, QChar&)
{
    gStUltimaBusqueda = edtBusqueda->text();
}

void TCaptura::edtBusquedaChange(QObject*)
{
    if (edtBusqueda->text().isEmpty())
        return;
    const Name field = CmbCampos->currentCode();
    Value wanted;
    try {
        wanted = Value(edtBusqueda->text()).convertedTo(CdsTmp->field(field).type);
    } catch (const EConvertError&) {
        // Text that does not fit the column's type is replaced by the last saved one. This runs
        // the handler again, but it cannot go on forever: setting the same text a second time
        // emits no change.
        edtBusqueda->setText(gStUltimaBusqueda);
        edtValor->clear();
        return;
    }
    CdsTmp->locateBeginning(field, wanted);
}

void TCaptura::SpeedButton1Click(QObject*)
{
    // The present text is saved first, so that a value that cannot be converted brings it back.
    // Setting the new text then starts the same search as typing does.
    gStUltimaBusqueda = edtBusqueda->text();
    edtBusqueda->setText(edtValor->text());
}

} // namespace frame
