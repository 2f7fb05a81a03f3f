#include "frame/UPARAREP.h"

#include "frame/Resources.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layouts.h"
#include "velmar/core/Brand.h"

#include <QMenuBar>
#include <QScrollArea>

using namespace platform;
using namespace velmar;

namespace frame {
namespace {

QAction* addItem(QWidget* menu, const char* name, const QString& caption)
{
    auto* item = named<QAction>(name, caption, menu);
    menu->addAction(item);
    return item;
}

} // namespace

TfrmFormaReporte::TfrmFormaReporte(const QString& name) : TFrmCliAncestro(name)
{
    createDataComponents();
    createMenus();
    QLayout* parts = column({createTopBar(), {createWorkArea(), 1}, createStatusBar()}, 0);
    fill(this, column({MnPrincipal, {fill(named<QWidget>("PnlFrmPrncpal"), parts), 1}}, 0));
    bindHandlers();
    resize(690, 450);
}

TfrmFormaReporte::~TfrmFormaReporte()
{
    delete ApplicationEvents; // And with it the application's handlers that point here.
    FormDestroy(this);
}

void TfrmFormaReporte::GnParaRepFormCreate(QObject*)
{
    gRntmComps = std::make_unique<TVListComponents>();
    CrearDefinicionIdioma();
}

void TfrmFormaReporte::CrearDefinicionIdioma()
{
    gRntmComps->emplace_back(named<TVLngDefi>("VLngDefiVelmar", this));
}

void TfrmFormaReporte::FormDestroy(QObject*)
{
    gRntmComps.reset();
}

void TfrmFormaReporte::CambiarAltura(int Alto)
{
    limitHeight(qint64(Alto) - 18);
}

void TfrmFormaReporte::CambiarTamano(int Alto, int Ancho)
{
    CambiarAltura(Alto);
    limitWidth(qint64(Ancho) - 2);
}

void TfrmFormaReporte::createDataComponents()
{
    DCOMCnction = new SDCOMConnection(this, "DCOMCnction");
    DtsFrm = new DataSource(this, "DtsFrm");
    ApplicationEvents = named<QObject>("ApplicationEvents", this);

    // These two providers have their own queries; the texts only name the parameters.
    QryGnUempr = new SClientDataSet(this, "QryGnUempr", "DtsPGnUempr");
    QryGnUempr->RemoteServer = DCOMCnction;
    QryGnUempr->Params.follow(":P_COD_USUA");

    CdsGnEmpre = new SClientDataSet(this, "CdsGnEmpre", "DtsGnEmpre");
    CdsGnEmpre->RemoteServer = DCOMCnction;
    CdsGnEmpre->Params.follow(":PSM_COD_EMPR");
    CdsGnEmpre->defineFields({smallIntField("COD_EMPR").required(),
                              textField("INI_EMPR", 10).required(),
                              textField("NOM_EMPR", 80).required(), blobField("BMP_REPO"),
                              floatField("NIT_EMPR").required(), smallIntField("PAI_EMPR")});
    DtsGnEmpre = new DataSource(this, "DtsGnEmpre");
    DtsGnEmpre->setDataSet(CdsGnEmpre);
}

void TfrmFormaReporte::createMenus()
{
    MnPrincipal = named<QMenuBar>("MnPrincipal");
    MnPrincipal->setNativeMenuBar(false);

    Archivo1 = named<QMenu>("Archivo1", "&Archivo", MnPrincipal);
    PresentacinPreliminar1 = addItem(Archivo1, "PresentacinPreliminar1", "Presentación Preliminar");
    PrepararPgina1 = addItem(Archivo1, "PrepararPgina1", "Preparar Página ...");
    Imprimir1 = addItem(Archivo1, "Imprimir1", "Imprimir ...");
    MnPrincipal->addMenu(Archivo1);

    Exportar1 = named<QMenu>("Exportar1", "E&xportar", MnPrincipal);
    Texto1 = addItem(Exportar1, "Texto1", "Texto");
    Dbase1 = addItem(Exportar1, "Dbase1", "Dbase");
    Paradox1 = addItem(Exportar1, "Paradox1", "Paradox");
    MnPrincipal->addMenu(Exportar1);

    Vacio01 = addItem(MnPrincipal, "Vacio01", QString(64, ' '));
    Vacio01->setEnabled(false);
    InfoBde = addItem(MnPrincipal, "InfoBde", {});

    PpMGrilla = named<QMenu>("PpMGrilla", this);
    ColorFoco1 = addItem(PpMGrilla, "ColorFoco1", "Color Foco");
    DesactivarColores1 = addItem(PpMGrilla, "DesactivarColores1", "Desactivar Colores");
    ColoresDefault1 = addItem(PpMGrilla, "ColoresDefault1", "Colores Default");
    ColorFilaA1 = addItem(PpMGrilla, "ColorFilaA1", "Color Fila A");
    ColorFilaB1 = addItem(PpMGrilla, "ColorFilaB1", "Color Fila B");
}

void TfrmFormaReporte::resizeEvent(QResizeEvent*)
{
    fitMenuBar();
}

/// The blank item gives way when it would push the connection caption out of the bar.
void TfrmFormaReporte::fitMenuBar()
{
    Vacio01->setVisible(true);
    Vacio01->setVisible(MnPrincipal->sizeHint().width() <= width());
}

QWidget* TfrmFormaReporte::createTopBar()
{
    cmbEmpresa = named<TVsCmbCodigo>("cmbEmpresa");
    cmbEmpresa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbEmpresa->setMaximumWidth(560);
    cmbEmpresa->setFixedHeight(26);
    QFont bold = font();
    bold.setBold(true);
    cmbEmpresa->setFont(bold);
    QPalette colors = cmbEmpresa->palette();
    colors.setColor(QPalette::Button, toQColor(clInfoBk));
    colors.setColor(QPalette::Base, toQColor(clInfoBk));
    cmbEmpresa->setPalette(colors);

    NotasVelmar = named<TVNotas>("NotasVelmar");
    NotasVelmar->setToolTip("Notas Velmar");
    NotasVelmar->setGlyph(loadBitmap("NOTAS"), 1);
    NotasVelmar->setFixedSize(28, 28);

    ImgVelmar = createLogo();
    ImgVelmar->setCursor(Qt::PointingHandCursor);
    QWidget* PnlVelmar = fill(named<QWidget>("PnlVelmar"), row({ImgVelmar}));
    PnlVelmar->setFixedWidth(185);
    QWidget* PnlMenu = fill(named<QWidget>("PnlMenu"),
                            row({{cmbEmpresa, 100}, NotasVelmar, stretch}), {8, 0, 0, 0});

    QWidget* GridPanel1 = fill(named<QWidget>("GridPanel1"), row({{PnlMenu, 1}, PnlVelmar}, 0));
    GridPanel1->setFixedHeight(63);
    GridPanel1->setBackgroundRole(QPalette::Base);
    GridPanel1->setAutoFillBackground(true);
    return GridPanel1;
}

QWidget* TfrmFormaReporte::createWorkArea()
{
    EdtTitulo = named<QLineEdit>("EdtTitulo");
    m_parameterArea = column({}, 3);
    DBGFrm =
        named<TVelmarDBgrid>("DBGFrm", DtsFrm, TVelmarDBgrid::Colors{clWhite, clWhite, clBlue});
    DBGFrm->setMinimumHeight(54);
    DBGFrm->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    QLayout* title = column({named<QLabel>("Label1", "Subtítulo Reporte"), EdtTitulo}, 1);
    QLayout* parts = column({title, m_parameterArea, {DBGFrm, 1}, createButtons()}, 3);
    // It scrolls only in a host that gives the form less room than it needs.
    auto* ScBFrm = named<QScrollArea>("ScBFrm");
    ScBFrm->setFrameShape(QFrame::NoFrame);
    ScBFrm->setFocusPolicy(Qt::NoFocus);
    ScBFrm->setWidgetResizable(true);
    ScBFrm->setWidget(fill(named<QWidget>("Panel2"), parts, {8, 3, 8, 3}));
    return ScBFrm;
}

QWidget* TfrmFormaReporte::createButtons()
{
    const auto dress = [](QPushButton* button, const char* hint, const QString& icon = {}) {
        button->setToolTip(hint);
        button->setFixedSize(104, 27);
        if (!icon.isEmpty())
            button->setIcon(standardIcon(icon));
        return button;
    };
    BitBtnPrelimin = dress(named<QPushButton>("BitBtnPrelimin", "&Preliminar"),
                           "Presentación Preliminar", "zoomTool");
    BitBtnImprimir = dress(named<QPushButton>("BitBtnImprimir", "&Imprimir"), "Imprimir", "print");
    BitBtnAyuda = dress(named<QPushButton>("BitBtnAyuda", "Ay&uda"), "Ayuda");
    BitBtnCancelar = dress(named<QPushButton>("BitBtnCancelar", "&Cancelar"), "Cancelar Proceso");
    DBQbe1 = named<TVSDBQbe>("DBQbe1", "&Selección");
    dress(DBQbe1, "Selección y ordenamientos", "find");

    QWidget* PnlOkCancel =
        fill(named<QWidget>("PnlOkCancel"),
             row({stretch, BitBtnPrelimin, BitBtnImprimir, DBQbe1, BitBtnCancelar, BitBtnAyuda}));
    BitBtnAyuda->hide();
    BitBtnCancelar->hide();
    setDefaultButton(BitBtnPrelimin);
    return PnlOkCancel;
}

QWidget* TfrmFormaReporte::createStatusBar()
{
    PnlHint = named<Panel>("PnlHint", makerCaption);
    PnlHint->setFixedWidth(270);
    PnlHint->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QFont italic = font();
    italic.setItalic(true);
    PnlHint->setFont(italic);

    dbtEmpresa = named<DataLabel>("dbtEmpresa", DtsGnEmpre, "INI_EMPR");
    dbtEmpresa->setAlignment(Qt::AlignCenter);
    pnlEmpresa = named<Panel>("pnlEmpresa");
    fill(pnlEmpresa, row({dbtEmpresa}));
    pnlUsuario = named<Panel>("pnlUsuario");
    pnlPrograma = named<Panel>("pnlPrograma");
    pnlMotor = named<Panel>("pnlMotor");
    pnlMotor->setFixedWidth(10);
    pnlMotor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    QLayout* panels =
        row({PnlHint, {pnlEmpresa, 2}, {pnlUsuario, 3}, {pnlPrograma, 2}, pnlMotor}, 1);
    QWidget* PnlStatus = fill(named<QWidget>("PnlStatus"), panels, {1, 0, 1, 1});
    PnlStatus->setFixedHeight(20);
    return PnlStatus;
}

void TfrmFormaReporte::bindHandlers()
{
    onCreate = [this] { GnParaRepFormCreate(this); };
    onShow = [this] { FormCreate(this); };
    onClose = [this] { FormClose(this); };
    onKeyPress = [this](QChar& key) { FormKeyPress(this, key); };

    bindEvent(&application(), &Application::modalBegan, ApplicationEvents,
              [this] { ApplicationEventsModalBegin(ApplicationEvents); });
    bindEvent(&application(), &Application::modalEnded, ApplicationEvents,
              [this] { ApplicationEventsModalEnd(ApplicationEvents); });

    bindEvent(cmbEmpresa, &QComboBox::activated, this, &TfrmFormaReporte::cmbEmpresaChange);
    bindEvent(BitBtnCancelar, &QPushButton::clicked, this, &TfrmFormaReporte::BitBtnCancelarClick);
    bindEvent(BitBtnAyuda, &QPushButton::clicked, this, &TfrmFormaReporte::BitBtnAyudaClick);
    NotasVelmar->onClick = [this] { NotasVelmarClick(NotasVelmar); };
    MouseEvents::of(ImgVelmar).onClick = [this](QObject* sender) { ImgVelmarClick(sender); };
    for (QWidget* control :
         QWidgetList{DBQbe1, BitBtnImprimir, BitBtnPrelimin, NotasVelmar, ImgVelmar})
        bindHover(control);
}

void TfrmFormaReporte::bindHover(QWidget* control)
{
    MouseEvents::of(control).onEnter = [this](QObject* sender) { ObjectMouseEnter(sender); };
    MouseEvents::of(control).onLeave = [this](QObject* sender) { ObjectMouseLeave(sender); };
}

} // namespace frame
