/*
 * Loads the tables of the chosen company, checks what the user has entered and shows the payroll
 * preview. A change of company opens the tables that the preview relies on; the preview prepares
 * the data, reopens the payroll rows and starts one of two reports. The remaining methods hand the
 * contents of the form to the data module, so that it needs no access to the controls.
 */
#include "report/UNmRdepq.h"

#include "frame/Routines.h"
#include "frame/Session.h"
#include "platform/data/Exception.h"
#include "platform/data/Text.h"
#include "platform/ui/Application.h"
#include "report/DNmRdepq.h"

#include <QCheckBox>
#include <QPlainTextEdit>

using namespace platform;
using namespace frame;

namespace report {

// The company

void TfrmRdepq::cmbEmpresaChange(QObject* Sender)
{
    // Cleared first and set again as the last step: an exception in between leaves it false, and
    // requireCompanyData then stops the preview.
    m_companyLoaded = false;
    TfrmFormaReporte::cmbEmpresaChange(Sender);
    linkAccountingProgram();

    TDtmNmRdepq& tables = *DtmNmRdepq;
    AbrirConsulta(tables.QryGnEmpre, {application().tag});
    for (velmar::SClientDataSet* table :
         {&tables.QryNmParco, &tables.QryNmEntid2, &tables.QryNmCuent2, &tables.QryNmConce,
          &tables.QryNmEparc}) {
        // The company has to be the first parameter of each of these queries. It is assigned while
        // the table is closed, so that opening it fetches the rows of the new company.
        table->close();
        table->Params.at(0).assign(application().tag);
        table->open();
    }
    m_companyLoaded = true;
}

void TfrmRdepq::linkAccountingProgram()
{
    const Value programs = Value::Array{"\"VNmNccon\""};
    const QString session = gStUsuario + " " + gStCredencial + " " + gStCodEmpr + gStTipoUsua;
    // The answer has the same positions as the arguments: elements 2 and 3 replace the user type
    // and the user that were sent there, and element 4, sent empty, brings back the entries as
    // comma text.
    const Value::Array answer = DCOMCnction->call(
        "BuscarPathProgramaArreglo", {programs, session, gStTipoUsua, gStUsuario, Value()});
    gStTipoUsua = answer[2].toText();
    gStUsuario = answer[3].toText();

    const QStringList entries = splitCommaText(answer[4].at(0).toText());
    vnfyd1->AsignarEventosMouseDown({Label4}, Value::Array(entries.begin(), entries.end()));
    vnfyd1->CrearLlavesInformacion("COD_CONT", "COD_CONT", Label4);
}

void TfrmRdepq::requireCompanyData() const
{
    // Otherwise one company's payroll could print with another's name, concepts and entities.
    if (!m_companyLoaded)
        throw Exception("Los datos de la empresa no se cargaron. Seleccione la empresa de nuevo.");
}

// The selection

void TfrmRdepq::DBQbe1Click(QObject*)
{
    // The code is required in every case, the unit only when its filter is on. A unit code of 11
    // or 13 characters is refused.
    if (EdtCodCont->text().isEmpty())
        throw Exception("Debe digitar el Codigo de contabilización");
    if (!filtersByUnit())
        return;
    if (EdtDespacho->text().isEmpty())
        throw Exception("Debe digitar el Despacho para la Busqueda");
    if (EdtDespacho->text().size() != 12)
        throw Exception("Codigo Despacho no Valido ");
}

void TfrmRdepq::DBQbe1SetupParametros()
{
    DtmNmRdepq->applyParameters(DtmNmRdepq->QryNmPreno, "P_NUM_DOCU");
}

void TfrmRdepq::BuscarDespachoNivel()
{
    // The assignment compiles only if the split yields exactly five parts, one for each level from
    // 2 to 6.
    std::tie(gCodNiv2, gCodNiv3, gCodNiv4, gCodNiv5, gCodNiv6) =
        std::tuple_cat(splitUnitCode(EdtDespacho->text()));
}

// The preview

void TfrmRdepq::BitBtnPreliminClick(QObject*)
{
    requireCompanyData();
    TDtmNmRdepq& tables = *DtmNmRdepq;
    // The rows are reopened after the preparation, so that the report doesn't run on those of an
    // earlier preview. ChcFNive then chooses the report per unit.
    tables.PrepararDatos();
    tables.CdsNmPreno.close();
    tables.CdsNmPreno.open();
    (ChcFNive->isChecked() ? tables.frxRNmRdepp : tables.frxRNmRdepn).showReport();
}

// What the data module asks of the form

bool TfrmRdepq::filtersByUnit() const
{
    return ChbDespacho->isChecked();
}

UnitLevels TfrmRdepq::unitLevels()
{
    // Splits the code again on each call, so the levels follow the current text of the box.
    BuscarDespachoNivel();
    return {gCodNiv2, gCodNiv3, gCodNiv4, gCodNiv5, gCodNiv6};
}

QString TfrmRdepq::documentNumber() const
{
    return EdtNumDocu->text();
}

QString TfrmRdepq::reportTitle() const
{
    return EdtTitulo->text();
}

QString TfrmRdepq::observations() const
{
    return MemObserva->toPlainText();
}

QString TfrmRdepq::ordering() const
{
    return gOrdenSql;
}

PayrollTypeLetters TfrmRdepq::typeLetters() const
{
    return {gTipNorm, gTipExtr, gTipAdic, gTipDefi, gTipCesa, gTipPext, gTipPrim, gTipVaca};
}

QString TfrmRdepq::CodiUsua() const
{
    return gStUsuario;
}

void TfrmRdepq::showRowCount(const QString& text)
{
    LblCantidadRegistros->setText(text);
}

} // namespace report
