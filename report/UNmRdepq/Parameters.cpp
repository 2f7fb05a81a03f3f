/*
 * Handles the parameters and the switch between the form's two states. FormCreate sets the
 * defaults; BtnDatosClick checks the period, rebuilds the selection and only then enters the
 * selection state, while BtnParametrosClick goes back. A change of source or unit filter also
 * rebuilds the selection, because both shape the SQL text. The accepted period lives in the data
 * module, where queries and reports read it.
 */
#include "report/UNmRdepq.h"

#include "frame/Routines.h"
#include "frame/Session.h"
#include "platform/data/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "report/DNmRdepq.h"

#include <QCheckBox>

using namespace platform;
using namespace frame;
using velmar::TVsFecha;

namespace report {
namespace {

// Without a picked date the field keeps its text.
void takePickedDate(const TVsFecha& picker, QLineEdit& edit)
{
    if (picker.dateText != TVsFecha::noDate)
        edit.setText(picker.dateText);
}

// Digits, the slash and the listed control characters pass; any other key is replaced by the null
// character.
void filterDateKey(QChar& key)
{
    if (!QStringView(u"0123456789/\a\b\t\r").contains(key))
        key = QChar();
}

// The caller supplies the complaint, so that the message names the field at fault.
DateTime dateIn(const QLineEdit& edit, const char* complaint)
{
    if (const auto date = tryParseDateTime(edit.text()))
        return *date;
    throw Exception(complaint);
}

} // namespace

void TfrmRdepq::FormCreate(QObject* Sender)
{
    DBQbe1->SetDataset(&DtmNmRdepq->QryNmPreno);
    DtsFrm->setDataSet(&DtmNmRdepq->QryNmPreno);
    gStCodProg = "VNmRdepq";
    RdgOrdena->setItemIndex(0);
    RdGrpFuente->setItemIndex(0);

    // The start-up may move to another company and fail before it has loaded that one.
    m_companyLoaded = false;
    TfrmFormaReporte::FormCreate(Sender);

    // The form starts in the parameters state: the selection and the preview wait for
    // BtnDatosClick.
    DBQbe1->setEnabled(false);
    BitBtnPrelimin->setEnabled(false);
    EdtFechaInicio->setText(dateToText(PrimerDiaMes(DateTime::today())));
    EdtFechaFinal->setText(dateToText(UltimoDiaMes(DateTime::today())));
}

// The period

void TfrmRdepq::VsFchaInicioClick(QObject*)
{
    takePickedDate(*VsFchaInicio, *EdtFechaInicio);
}

void TfrmRdepq::VsFechaFinalClick(QObject*)
{
    takePickedDate(*VsFechaFinal, *EdtFechaFinal);
}

void TfrmRdepq::EdtFechaInicioKeyPress(QObject*, QChar& Key)
{
    filterDateKey(Key);
}

void TfrmRdepq::EdtFechaFinalKeyPress(QObject*, QChar& Key)
{
    filterDateKey(Key);
}

void TfrmRdepq::VerificarDatos()
{
    if (EdtFechaInicio->text().isEmpty())
        throw Exception("No Existe Fecha Inicial del Periodo Para Reporte!!");
    if (EdtFechaFinal->text().isEmpty())
        throw Exception("No Existe Fecha Final del Periodo Para Reporte!!");
    DtmNmRdepq->gDtFecDesd =
        dateIn(*EdtFechaInicio, "Formato de Fecha Inicial del Periodo Para Reporte No Es Valido!!");
    DtmNmRdepq->gDtFecHast =
        dateIn(*EdtFechaFinal, "Formato de Fecha Final del Periodo Para Reporte No Es Valido!!");
    // Equal dates pass and give a period of one day.
    if (DtmNmRdepq->gDtFecDesd > DtmNmRdepq->gDtFecHast)
        throw Exception("Fechas del Periodo Para Reporte No Son Consistentes!!");
    // CambiarSql would keep the former table for a negative index, so a missing choice is refused
    // here.
    if (RdGrpFuente->itemIndex() < 0)
        throw Exception("No Existe Fuente de Datos Seleccionada!!!");
}

// The two states

void TfrmRdepq::BtnDatosClick(QObject*)
{
    // Copies, taken before VerificarDatos overwrites the stored dates.
    const std::pair acceptedPeriod(DtmNmRdepq->gDtFecDesd, DtmNmRdepq->gDtFecHast);
    try {
        VerificarDatos();
    } catch (const Exception& failure) {
        // Dates are stored before all checks have passed. While the preview can be reached, the
        // selected lines must not print under a period that was refused.
        if (BitBtnPrelimin->isEnabled())
            std::tie(DtmNmRdepq->gDtFecDesd, DtmNmRdepq->gDtFecHast) = acceptedPeriod;
        showMessage(failure.what(), MessageKind::Information);
        application().setCursor(ScreenCursor::Default);
        return;
    }

    try {
        // On failure the form stays in the state it was in, as enter is reached only after a
        // complete rebuild.
        rebuildSelection();
    } catch (const std::exception& failure) {
        showMessage("Problemas Generando Tabla Local de Datos Para Generar Reporte!!!\r" +
                    failureText(&failure));
        return;
    }
    enter(ScreenState::Selection);
}

void TfrmRdepq::BtnParametrosClick(QObject*)
{
    enter(ScreenState::Parameters);
    // Closing also sets the shown row count to zero, through QryNmPrenoAfterClose.
    DtmNmRdepq->QryNmPreno.close();
}

void TfrmRdepq::enter(ScreenState state)
{
    const bool editable = state == ScreenState::Parameters;
    DBQbe1->setEnabled(!editable);
    BitBtnPrelimin->setEnabled(!editable);
    // The date fields and BtnDatos are not listed, so a new period can be accepted without going
    // back to the parameters.
    for (QWidget* control : QWidgetList{RdGrpFuente, EdtCodCont, VPFContab, RdgOrdena, ChbDespacho,
                                        ChcFNive, EdtNumDocu})
        control->setEnabled(editable);
    // These two depend on another control as well: going back must not open the unit field with
    // its box unchecked, nor the payroll types without an accounting code.
    EdtDespacho->setEnabled(editable && ChbDespacho->isChecked());
    GrBTipNom->setEnabled(editable && !EdtCodCont->text().isEmpty());
}

// Source, unit filter and ordering

void TfrmRdepq::rebuildSelection()
{
    // The text must be in place before the button takes the dataset and initialises itself from
    // it.
    DtmNmRdepq->CambiarSql(RdGrpFuente->itemIndex());
    DBQbe1->SetDataset(&DtmNmRdepq->QryNmPreno);
    DBQbe1->Inicializar(gBoAdministrador);
}

void TfrmRdepq::RdGrpFuenteClick(QObject*)
{
    rebuildSelection();
}

void TfrmRdepq::ChbDespachoClick(QObject* Sender)
{
    EdtDespacho->setEnabled(ChbDespacho->isChecked());
    if (!ChbDespacho->isChecked())
        EdtDespacho->clear();
    // The unit condition is part of the SQL text, so checking or unchecking the box means building
    // it again.
    RdGrpFuenteClick(Sender);
}

void TfrmRdepq::RdgOrdenaClick(QObject*)
{
    // With ChcFNive checked, unit levels and contract lead the ordering, so the rows of a unit
    // stay together and names only decide within them. The prefixes are the table aliases of
    // selectionQuery, and the list is added when the selection next opens.
    gOrdenSql = ChcFNive->isChecked() ? " B.COD_NIV2,B.COD_NIV3,B.COD_NIV4,B.COD_NIV5,B.COD_NIV6,"
                                        "A.COD_EMPL,A.NRO_CONT,B.COD_CARG, "
                                      : " ";
    gOrdenSql += RdgOrdena->itemIndex() == 1 ? "D.COD_NIVE,D.COD_CARG,C.APE_EMPL,C.NOM_EMPL "
                                             : "C.APE_EMPL,C.NOM_EMPL ";
}

void TfrmRdepq::ChcFNiveClick(QObject* Sender)
{
    RdgOrdenaClick(Sender);
}

} // namespace report
