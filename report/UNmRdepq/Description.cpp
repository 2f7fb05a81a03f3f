/*
 * Builds the parameters form in code: it creates the controls, lays them out and ties their
 * signals and callbacks to the handlers of TfrmRdepq. The constructor drives the create functions,
 * which fill the control members as they go, and then sets up the controls inherited from the base
 * form. Tab order and the link to the data module come last, since both need the finished
 * controls. FormCreate sets the starting values later, so little more than defaults is decided
 * here.
 */
#include "report/UNmRdepq.h"

#include "platform/ui/Application.h"
#include "platform/ui/Layouts.h"
#include "report/DNmRdepq.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

using namespace platform;
using namespace velmar;

namespace report {

TfrmRdepq::TfrmRdepq() : TfrmFormaReporte("frmRdepq")
{
    setWindowTitle("GESTION ADMON. REC. HUMANOS - Nómina - Reporte Nomina por Dependencia PLM");
    // Gets the form as its parent here, since no layout below takes it in.
    vnfyd1 = named<TVInfoAyuda>("vnfyd1", this);
    QTabWidget* pages = createPages();
    parameterArea()->addWidget(pages);
    parameterArea()->addLayout(createStateRow());
    describeInheritedControls();

    // The grid comes last, because Tab does not leave it.
    QWidgetList order{cmbEmpresa,     NotasVelmar,  EdtTitulo,     pages->tabBar(),
                      EdtFechaInicio, VsFchaInicio, EdtFechaFinal, VsFechaFinal};
    // The radio buttons are asked from their groups and come in between, source before ordering.
    for (QWidget* button : RdGrpFuente->buttons() + RdgOrdena->buttons())
        order += button;
    order += {EdtNumDocu,     EdtCodCont,     VPFContab, ChcNormal,     ChcExtra, ChcAdicional,
              chcDefinitiva,  Chccesan,       ChcPextra, chcPrimas,     Chcvaca,  ChbDespacho,
              EdtDespacho,    MemObserva,     ChcFNive,  BtnParametros, BtnDatos, DBQbe1,
              BitBtnPrelimin, BitBtnImprimir, DBGFrm};
    // Qt chains the tab order pair by pair, so the pairs must run from first to last: each call
    // places one control behind its predecessor.
    for (qsizetype index = 1; index < order.size(); ++index)
        setTabOrder(order[index - 1], order[index]);
    EdtTitulo->setFocus();

    // The module reads the parameters from this form, so it is attached only once all controls
    // exist.
    DtmNmRdepq->attach(*this, *DCOMCnction);
}

TfrmRdepq::~TfrmRdepq()
{
    // Detaching keeps the module from holding on to a form that is gone. The test covers a module
    // that no longer exists.
    if (DtmNmRdepq)
        DtmNmRdepq->detach();
}

QTabWidget* TfrmRdepq::createPages()
{
    QLayout* period = createPeriodRow();
    QLayout* left = column({createAccountingCode(), createUnitFilter()}, 2);
    // The period row spans the top; below it the left column takes the spare width and the payroll
    // types keep their own.
    QLayout* fields = column({period, row({{left, 1}, createPayrollTypes()}, 8)}, 2);

    MemObserva = named<QPlainTextEdit>("MemObserva");
    MemObserva->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With its height hint ignored, the memo does not make the pages taller, and the "Datos" page
    // decides their height.
    MemObserva->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto* PageControl1 = named<QTabWidget>("PageControl1");
    PageControl1->addTab(fill(new QWidget, fields, {6, 2, 6, 4}), "Datos");
    PageControl1->addTab(fill(new QWidget, row({MemObserva}), {4, 4, 4, 4}), "Observaciones");
    // Fixed in height, so the pages stay at that height when the form grows.
    PageControl1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return PageControl1;
}

QLayout* TfrmRdepq::createPeriodRow()
{
    EdtFechaInicio = named<Edit>("EdtFechaInicio");
    // The key is passed by reference, which lets the handler replace it.
    EdtFechaInicio->onKeyPress = [this](QChar& key) {
        EdtFechaInicioKeyPress(EdtFechaInicio, key);
    };
    VsFchaInicio = named<TVsFecha>("VsFchaInicio");
    VsFchaInicio->onClick = [this] { VsFchaInicioClick(VsFchaInicio); };

    EdtFechaFinal = named<Edit>("EdtFechaFinal");
    EdtFechaFinal->onKeyPress = [this](QChar& key) { EdtFechaFinalKeyPress(EdtFechaFinal, key); };
    VsFechaFinal = named<TVsFecha>("VsFechaFinal");
    VsFechaFinal->onClick = [this] { VsFechaFinalClick(VsFechaFinal); };

    const auto date = [](const char* caption, Edit* edit, TVsFecha* picker) {
        // Measured in the field's own font, so that a full date fits whatever the font, with 8
        // pixels to spare.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("00/00/0000") + 8);
        picker->setToolTip("Fecha");
        picker->companion = edit;
        return labelled(new QLabel(caption), edit, picker);
    };

    // CambiarSql relies on this order: index 0 reads nm_preno, index 1 nm_acumu.
    RdGrpFuente = named<RadioGroup>("RdGrpFuente", " &Fuente de Datos",
                                    QStringList{"Prenómina", "Acumulados"});
    bindEvent(RdGrpFuente, &RadioGroup::itemSelected, this, &TfrmRdepq::RdGrpFuenteClick);
    // Index 1, "Jerarquia", is the one RdgOrdenaClick tests for.
    RdgOrdena = named<RadioGroup>("RdgOrdena", "Ordenar por", QStringList{"Nombre", "Jerarquia"});
    bindEvent(RdgOrdena, &RadioGroup::itemSelected, this, &TfrmRdepq::RdgOrdenaClick);

    EdtNumDocu = named<QLineEdit>("EdtNumDocu");
    // Lifts the limit of 32767 characters that QLineEdit has by default.
    EdtNumDocu->setMaxLength(std::numeric_limits<int>::max());

    return row({date("Fecha Inicio", EdtFechaInicio, VsFchaInicio),
                date("Fecha Final", EdtFechaFinal, VsFechaFinal),
                RdGrpFuente,
                RdgOrdena,
                {labelled(new QLabel("Num Documento"), EdtNumDocu), 1}});
}

QLayout* TfrmRdepq::createAccountingCode()
{
    Label4 = named<QLabel>("Label4", "Contabilización");
    Label4->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    EdtCodCont = named<QLineEdit>("EdtCodCont");
    EdtCodCont->setFixedWidth(52);
    // textChanged also fires when the program sets the text, so a code filled in by other code
    // reaches the handler like a typed one.
    bindEvent(EdtCodCont, &QLineEdit::textChanged, this, &TfrmRdepq::EdtCodContChange);

    EdtNomCont = named<QLineEdit>("EdtNomCont");
    EdtNomCont->setEnabled(false);
    // The field stays disabled and only shows a name. Setting the colours without a colour group
    // covers the disabled state too, so the text stays black instead of greyed.
    QPalette colors = EdtNomCont->palette();
    colors.setColor(QPalette::Base, QColor(233, 233, 233));
    colors.setColor(QPalette::Text, Qt::black);
    EdtNomCont->setPalette(colors);

    VPFContab = named<TVPField>("VPFContab");
    // Variables and Titulos run in parallel, ten each: the code, its description, then the eight
    // payroll types in the order of PayrollTypeLetters. A column added to one list needs its title
    // at the same place in the other.
    VPFContab->Variables = {"COD_CONT", "NOM_CONT", "NOM_NORM", "NOM_EXTR", "NOM_ADIC",
                            "NOM_DEFI", "NOM_CESA", "NOM_PREX", "NOM_PRIM", "NOM_VACA"};
    VPFContab->Titulo = " Lista de Contabilización";
    VPFContab->Titulos = {"Codigo",    "Descripción", "Normal",    "Extranómina",
                          "Adicional", "Definitiva",  "Cesantias", "Prima Extralegal",
                          "Primas",    "Vacaciones"};
    VPFContab->DataBaseName = "DBVelmar";
    VPFContab->onClick = [this] { VPFContabClick(VPFContab); };

    return column({Label4, row({EdtCodCont, {EdtNomCont, 1}, VPFContab}, 2)}, 0);
}

QWidget* TfrmRdepq::createUnitFilter()
{
    ChbDespacho = named<QCheckBox>("ChbDespacho", " Filtrar por Despacho ");
    bindEvent(ChbDespacho, &QCheckBox::toggled, this, &TfrmRdepq::ChbDespachoClick);
    EdtDespacho = named<QLineEdit>("EdtDespacho");
    // The length of a whole unit code, the sum of unitLevelWidths.
    EdtDespacho->setMaxLength(12);
    EdtDespacho->setMaximumWidth(120);
    // Matches the box, which starts unchecked; ChbDespachoClick keeps the two in step afterwards.
    EdtDespacho->setEnabled(false);

    auto* border = new QFrame;
    border->setFrameShape(QFrame::StyledPanel);
    return fill(border, row({ChbDespacho, EdtDespacho, stretch}), {4, 2, 4, 2});
}

QWidget* TfrmRdepq::createPayrollTypes()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    // Down each column of three, then on to the next.
    const auto box = [&](const char* name, const char* caption,
                         void (TfrmRdepq::*click)(QObject*)) {
        auto* added = named<QCheckBox>(name, caption);
        bindEvent(added, &QCheckBox::toggled, this, click);
        // The count before adding gives the place: the fourth box finds 3 and goes to row 0,
        // column 1; the eighth finds 7 and goes to row 1, column 2. The order of the calls below
        // is thus the order on screen.
        grid->addWidget(added, grid->count() % 3, grid->count() / 3);
        return added;
    };
    ChcNormal = box("ChcNormal", "Normal", &TfrmRdepq::ChcNormalClick);
    ChcExtra = box("ChcExtra", "Extranómina", &TfrmRdepq::ChcExtraClick);
    ChcAdicional = box("ChcAdicional", "Adicional", &TfrmRdepq::ChcAdicionalClick);
    chcDefinitiva = box("chcDefinitiva", "Definitiva", &TfrmRdepq::chcDefinitivaClick);
    Chccesan = box("Chccesan", "Cesantias", &TfrmRdepq::ChccesanClick);
    ChcPextra = box("ChcPextra", "Prima Extralegal", &TfrmRdepq::ChcPextraClick);
    chcPrimas = box("chcPrimas", "Primas", &TfrmRdepq::chcPrimasClick);
    Chcvaca = box("Chcvaca", "Vacaciones", &TfrmRdepq::ChcvacaClick);

    GrBTipNom = named<QGroupBox>("GrBTipNom", "Tipo Nomina");
    // Locked at first; enter unlocks the group when EdtCodCont holds a code.
    GrBTipNom->setEnabled(false);
    return fill(GrBTipNom, grid, {4, 0, 4, 0});
}

QLayout* TfrmRdepq::createStateRow()
{
    LblCantidadRegistros = named<QLabel>("LblCantidadRegistros");
    ChcFNive = named<QCheckBox>("ChcFNive", "Firma por Despacho");
    // Checked before the signal is bound, so the default does not run ChcFNiveClick while the form
    // is still being built.
    ChcFNive->setChecked(true);
    bindEvent(ChcFNive, &QCheckBox::toggled, this, &TfrmRdepq::ChcFNiveClick);

    BtnParametros = named<QPushButton>("BtnParametros", "Parámetros");
    bindEvent(BtnParametros, &QPushButton::clicked, this, &TfrmRdepq::BtnParametrosClick);
    BtnDatos = named<QPushButton>("BtnDatos", "Datos");
    bindEvent(BtnDatos, &QPushButton::clicked, this, &TfrmRdepq::BtnDatosClick);
    // Needs the inherited preview button, which the base form has made by now, and lines both
    // buttons up with it.
    for (QPushButton* button : {BtnParametros, BtnDatos})
        button->setFixedWidth(BitBtnPrelimin->width());

    return row({LblCantidadRegistros, stretch, ChcFNive, BtnParametros, BtnDatos});
}

void TfrmRdepq::describeInheritedControls()
{
    NotasVelmar->TituloForma = "Reporte Nomina por Dependencia PLM";

    DBQbe1->Tag = 1;
    DBQbe1->onClick = [this] { DBQbe1Click(DBQbe1); };
    DBQbe1->OnSetupParametros = [this] { DBQbe1SetupParametros(); };
    bindEvent(BitBtnPrelimin, &QPushButton::clicked, this, &TfrmRdepq::BitBtnPreliminClick);

    // DtfDespacho is not in the SQL text; QryNmPrenoCalcFields fills it for each row. The first
    // four columns have set widths, the rest are added without one.
    DBGFrm->addColumn("DtfDespacho", 88);
    DBGFrm->addColumn("COD_EMPL", 70);
    DBGFrm->addColumn("NOM_EMPL", 116);
    DBGFrm->addColumn("APE_EMPL", 128);
    for (const char* field :
         {"NRO_CONT", "COD_TNOM", "COD_CENP", "COD_CCOS", "COD_CARG", "RMT_NIVE"})
        DBGFrm->addColumn(field);
}

} // namespace report
