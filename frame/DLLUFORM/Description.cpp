/*
 * Builds the lookup dialog and connects it to its handlers. The constructor has three helpers
 * create the search bar, the buttons and the brand panel; they store the widgets that the handlers
 * need in members and return a layout or panel to be placed around the grid. Grid and navigator
 * share one data source, which is attached to the query's data set only after all widgets and
 * bindings exist. The query itself is supplied anew for each lookup, so nothing here depends on
 * particular columns.
 */
#include "frame/DLLUFORM.h"

#include "frame/Resources.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layouts.h"
#include "velmar/core/Brand.h"
#include "velmar/core/TVNavegador.h"

using namespace platform;
using namespace velmar;

namespace frame {

TCaptura::TCaptura()
    : Dialog(nullptr, "Captura"), CdsTmp(new SClientDataSet(this, "CdsTmp", "DtsPTemporal")),
      Datos1(new DataSource(this, "Datos1"))
{
    // Customised hints with just a title give the window no close button, so the user leaves
    // through the dialog's own buttons or the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(721, 409);

    DBGrid1 = named<TVelmarDBgrid>("DBGrid1", Datos1,
                                   TVelmarDBgrid::Colors{clWhite, clInfoBk, clHighlight});
    // Lets Tab move on to the next widget instead of the next cell.
    DBGrid1->setTabKeyNavigation(false);
    QLayout* work = column({createSearchBar(), {DBGrid1, 1}, createButtons()});
    work->setContentsMargins(8, 6, 8, 6);
    fill(this, column({createBrandPanel(), {work, 1}}, 0));

    onShow = [this] { FormShow(this); };
    CdsTmp->afterOpen = [this](DataSet& rows) { CdsTmpAfterOpen(rows); };
    bindEvent(Datos1, &DataSource::changed, this, &TCaptura::Datos1DataChange);
    bindEvent(DBGrid1, &DataGrid::doubleClicked, this, &TCaptura::DBGrid1DblClick);
    // Comes last because a change signal leads to Datos1DataChange, which uses BitBtnAceptar, and
    // that button is created by createButtons().
    Datos1->setDataSet(CdsTmp);
}

QLayout* TCaptura::createSearchBar()
{
    CmbCampos = named<TVsCmbCodigo>("CmbCampos");
    CmbCampos->setMaxVisibleItems(15);
    // activated is emitted only when the user chooses an entry, so filling the list in FormShow
    // does not run this handler.
    bindEvent(CmbCampos, &QComboBox::activated, this, &TCaptura::CmbCamposClick);

    edtBusqueda = named<Edit>("edtBusqueda");
    edtBusqueda->onKeyPress = [this](QChar& key) { edtBusquedaKeyPress(edtBusqueda, key); };
    // textChanged also reports text set by code, and SpeedButton1Click relies on this to start its
    // search.
    bindEvent(edtBusqueda, &QLineEdit::textChanged, this, &TCaptura::edtBusquedaChange);

    edtValor = named<QLineEdit>("edtValor");
    SpeedButton1 = named<GlyphButton>("SpeedButton1");
    SpeedButton1->setFlat(true);
    SpeedButton1->setFixedSize(28, 28);
    SpeedButton1->setGlyph(loadBitmap("VPFIELD"), 2);
    SpeedButton1->onClick = [this] { SpeedButton1Click(SpeedButton1); };

    return row(
        {{labelled(named<QLabel>("Label3", "Campo"), CmbCampos), 1},
         {labelled(named<QLabel>("Label4", "Busqueda Incremental"), edtBusqueda), 1},
         {labelled(named<QLabel>("Label5", "Busqueda por Valor"), edtValor, SpeedButton1), 1}},
        10);
}

QWidget* TCaptura::createButtons()
{
    auto* VNavegador1 = named<TVNavegador>("VNavegador1", Datos1);
    VNavegador1->useStandardHints();

    BitBtnAceptar = named<QPushButton>("BitBtnAceptar", "Aceptar");
    // Makes Enter accept the current row.
    BitBtnAceptar->setDefault(true);
    // Two bindings, so that the dialog closes as accepted also when the handler fails.
    bindEvent(BitBtnAceptar, &QPushButton::clicked, this, &TCaptura::BitBtnAceptarClick);
    bindEvent(BitBtnAceptar, &QPushButton::clicked, this, [this] { accept(); });

    auto* BitBtn2 = named<GlyphButton>("BitBtn2", "Cancelar");
    // Takes no values, so the caller's list stays as it was.
    BitBtn2->onClick = [this] { reject(); };

    VSDBQbe1 = named<TVSDBQbe>("VSDBQbe1", "Query     ");
    VSDBQbe1->setToolTip("Query By Example");
    VSDBQbe1->setIcon(standardIcon("find"));
    VSDBQbe1->PermiteFiltro = false;
    VSDBQbe1->Refrescar = true;
    VSDBQbe1->SQLUpperCase = true;

    auto* BitBtn3 = named<GlyphButton>("BitBtn3", "Ayuda");
    for (QWidget* button : QWidgetList{BitBtnAceptar, BitBtn2, VSDBQbe1, BitBtn3})
        button->setFixedSize(90, 27);
    return fill(named<QWidget>("Panel2"),
                row({VNavegador1, stretch, BitBtnAceptar, BitBtn2, VSDBQbe1, BitBtn3}));
}

QWidget* TCaptura::createBrandPanel()
{
    // Created without a text; FormShow writes the version each time the dialog appears.
    LblVersion = named<QLabel>("LblVersion");
    QLayout* texts =
        column({stretch, named<QLabel>("Label1", makerCaption),
                row({LblVersion, named<QLabel>("LblNmVersion", "by Miravel"), stretch}), stretch},
               2);
    QWidget* PnlMarca =
        fill(named<QWidget>("PnlMarca"), row({{texts, 1}, createLogo()}), {8, 2, 8, 2});
    PnlMarca->setBackgroundRole(QPalette::Base);
    // The role only selects the colour; a plain widget does not paint it unless the background is
    // filled automatically.
    PnlMarca->setAutoFillBackground(true);
    return PnlMarca;
}

} // namespace frame
