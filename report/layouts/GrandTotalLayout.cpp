/*
 * Builds the payroll report that closes with a single block of totals, certification and
 * observations. The employee blocks come from PayrollLayout; this class adds the summary band,
 * which gets its amounts just before it prints.
 */
#include "report/layouts/Layouts.h"
#include "report/layouts/PayrollLayout.h"

namespace report {
namespace {

class GrandTotalLayout : public PayrollLayout {
public:
    GrandTotalLayout()
        : PayrollLayout({.height = 25, .logoHeight = 21, .periodTop = 19},
                        {.bandHeight = 18, .boxHeight = 17})
    {
        variables[" Reporte"] += "TotalRegistros";
        keepsDetailTogether = true;
        // No height is given because prepareFiller sets it for each filler.
        Ch_Vacia.boxes = {
            {.width = payrollBandWidth, .fill = qRgb(255, 255, 255), .framed = false}};
        // The bands are members with initialisers, so they exist before this body runs and their
        // addresses stay valid as long as the layout lives.
        summary = &ReportSummary1;
        ReportSummary1.startsNewPage = true;
        ReportSummary1.child = &Child2;
        ReportSummary1.beforePrint =
            std::bind_front(&GrandTotalLayout::ReportSummary1OnBeforePrint, this);
    }

private:
    void Page1OnBeforePrint(Engine& engine) override
    {
        // The base class clears the running sums of the employee block, so the call must stay.
        PayrollLayout::Page1OnBeforePrint(engine);
        gTotalregistros = engine.variable("TotalRegistros").toInt();
    }

    void ReportSummary1OnBeforePrint(Engine& engine) { fillTotals(engine, ReportSummary1); }

    Band ReportSummary1 = certificationBand(
        "ReportSummary1",
        {.height = 60, .secondLineTop = 48.18, .nominatorTop = 49.17, .observationsTop = 54.65});
    Band Child2 = observationsBand("Child2");

    /// Lines of the whole report. Nothing prints it.
    int gTotalregistros = 0;
};

} // namespace

std::shared_ptr<bands::Layout> makeGrandTotalLayout()
{
    return std::make_shared<GrandTotalLayout>();
}

} // namespace report
