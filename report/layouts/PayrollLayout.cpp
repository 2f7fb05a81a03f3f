/*
 * Prints the lines of each master row in blocks of 16, fills up a short last block and puts the
 * employee total below it. The constructor connects bands, data and handlers, and the engine then
 * calls the handlers as it prints. They share a count of lines in the block, a count of lines in
 * the master row and two running sums. The header restarts the block count, each line adds to the
 * counts and sums, and the total prints the sums and then clears them.
 */
#include "report/layouts/PayrollLayout.h"

using namespace bands;

namespace report {
namespace {

constexpr int cREGS_PORPAGINA = 16;
/// The filler for one missing line. It is 3.5 mm, less than the 4 mm of a line.
constexpr double cTANMANO_DETAIL = 0.35;

/// Despite its name it takes centimetres.
constexpr double mm_to_Pixel(double mm)
{
    // At 96 pixels to the inch a centimetre has 96 / 2.54 = 37.7953 pixels.
    return mm * 37.7953;
}

/// Writes earned, deducted and net into the cells whose names begin with `prefix`.
void fillAmounts(Engine& engine, Band& band, const QString& prefix, double earned, double deducted)
{
    // The prefix "Mm" gives MmDevengo for an employee, and "MmT" gives MmTDevengo for a
    // certification.
    const auto fill = [&](const char* name, double amount) {
        band.cell(prefix + name).text = CellText::literal(engine.formatNumber(amount, 2));
    };
    fill("Devengo", earned);
    fill("Deducido", deducted);
    fill("Neto", earned - deducted);
}

} // namespace

PayrollLayout::PayrollLayout(const PageHeaderMeasures& header, const BoxMeasures& box)
    : PageHeader1(pageHeaderBand(header)), GroupFooter2(employeeTotalBand(box)),
      Ch_Pie_Vacia(closingBoxBand(box))
{
    // The paper less the side margins gives the band width: 216 - 10 - 10 = 196 mm.
    page = {.paper = {216, 279}, .margins = {10, 5, 10, 5}};
    bandWidth = payrollBandWidth;
    variables[" Globales"] = {"gStCodUsua", "gStDateFormat", "gStNomProg"};
    variables[" Reporte"] = {"gSmCodEmpr",       "gFechaI",  "gFechaF",        "gTituloRep",
                             "RegistrosDetalle", "gObserva", "gTotalDevengoD", "gTotalDescuentoD"};

    pageHeader = &PageHeader1;
    masterData = "QryNmPreno";
    master = &MasterData1;
    detailData = "CdsDetaPreno";
    // The groups run from the outer to the inner one, so an employee with two contracts gets a
    // block and a total for each. PerUnitLayout relies on the employee group being the first.
    groups = {{R"([QryNmPreno."COD_EMPL"])", &GroupHeader1, nullptr},
              {R"([QryNmPreno."NRO_CONT"])", &GrH_Empleado, &GroupFooter2}};
    GrH_Empleado.child = &Ch_Titulos;
    detailHeader = &Header1;
    detail = &DetailData1;
    detailFooter = &Footer1;

    // Binding a virtual method still calls the override of the derived class when the handler
    // runs, so the layouts can extend these steps without binding them again.
    onStart = std::bind_front(&PayrollLayout::Page1OnBeforePrint, this);
    GrH_Empleado.beforePrint = std::bind_front(&PayrollLayout::GrH_EmpleadoOnBeforePrint, this);
    DetailData1.beforePrint = std::bind_front(&PayrollLayout::DetailData1OnBeforePrint, this);
    DetailData1.afterPrint = std::bind_front(&PayrollLayout::DetailData1OnAfterPrint, this);
    Footer1.afterPrint = std::bind_front(&PayrollLayout::Footer1OnAfterPrint, this);
    GroupFooter2.beforePrint = std::bind_front(&PayrollLayout::GroupFooter2OnBeforePrint, this);
    GroupFooter2.afterPrint = std::bind_front(&PayrollLayout::GroupFooter2OnAfterPrint, this);
}

void PayrollLayout::Page1OnBeforePrint(Engine&)
{
    gDevengados = {};
    gDeducciones = {};
}

void PayrollLayout::GrH_EmpleadoOnBeforePrint(Engine& engine)
{
    gRegistrosDetalle = engine.variable("RegistrosDetalle").toInt();
    gNumConceptos = 0;
    // A short row before this one may have left the filler attached to the line band and visible.
    // It would otherwise print below the first line here.
    Ch_Vacia.visible = false;
}

void PayrollLayout::DetailData1OnBeforePrint(Engine& engine)
{
    if (++gNumConceptos > cREGS_PORPAGINA) {
        engine.showBand(GrH_Empleado);
        gNumConceptos = 1;
    }
}

void PayrollLayout::DetailData1OnAfterPrint(Engine& engine)
{
    ++m_linesPrinted;
    gDevengados += engine.field(detailData, "VAL_ACUD").toFloat();
    gDeducciones += engine.field(detailData, "VAL_ACUC").toFloat();

    if (blockIsFullAndLinesRemain()) {
        engine.showBand(Footer1);
    } else if (gRegistrosDetalle < cREGS_PORPAGINA && gNumConceptos == gRegistrosDetalle) {
        DetailData1.child = &Ch_Vacia;
        prepareFiller();
    }
}

void PayrollLayout::Footer1OnAfterPrint(Engine&)
{
    Footer1.child = &Ch_Pie_Vacia;
    Ch_Pie_Vacia.visible = blockIsFullAndLinesRemain();
}

void PayrollLayout::GroupFooter2OnBeforePrint(Engine& engine)
{
    // Handles rows of more than 16 lines; shorter ones were filled up after their last line. With
    // 20 lines the last block holds 4, and the filler stands for 12. With 32 it is full and needs
    // none.
    if (gNumConceptos < cREGS_PORPAGINA && gRegistrosDetalle > cREGS_PORPAGINA) {
        prepareFiller();
        engine.showBand(Ch_Vacia);
    }
    fillAmounts(engine, GroupFooter2, "Mm", gDevengados.value(), gDeducciones.value());
}

void PayrollLayout::GroupFooter2OnAfterPrint(Engine&)
{
    gDevengados = {};
    gDeducciones = {};
    m_linesPrinted = 0;
}

void PayrollLayout::fillTotals(Engine& engine, Band& certification)
{
    // These come from the report variables, because the running sums here cover just one master
    // row.
    const double earned = engine.variable("gTotalDevengoD").toFloat();
    const double deducted = engine.variable("gTotalDescuentoD").toFloat();
    fillAmounts(engine, certification, "MmT", earned, deducted);
}

bool PayrollLayout::blockIsFullAndLinesRemain() const
{
    return gNumConceptos == cREGS_PORPAGINA && m_linesPrinted < gRegistrosDetalle;
}

void PayrollLayout::prepareFiller()
{
    Ch_Vacia.visible = true;
    // Ten lines leave six missing: 6 * 0.35 = 2.1 cm, which becomes pixels and then about 21 mm.
    Ch_Vacia.height =
        mm_to_Pixel((cREGS_PORPAGINA - gNumConceptos) * cTANMANO_DETAIL) * millimetresPerPixel;
    Ch_Vacia.cell("Mm_Vacia").height = Ch_Vacia.height;
    // Only the grand total layout gives the filler a box; for the other this loop does nothing.
    for (Box& background : Ch_Vacia.boxes)
        background.height = float(Ch_Vacia.height);
}

} // namespace report
