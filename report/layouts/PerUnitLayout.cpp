#include "report/layouts/Layouts.h"
#include "report/layouts/PayrollLayout.h"

namespace report {
namespace {

class PerUnitLayout : public PayrollLayout {
public:
    PerUnitLayout()
        : PayrollLayout({.height = 28, .logoHeight = 26, .periodTop = 21.65},
                        {.bandHeight = 20, .boxHeight = 18})
    {
        variables[" Reporte"] += "RegXDesp";
        // The script finds a unit's end by counting its lines, so they must come together. The
        // selection's order is not enough: a null level and a zero sort apart and give one code.
        gatherMasterBy = "DES_PACH";
        groups.front().footer = &GroupFooter3;
        groups.insert(groups.begin(), {R"([QryNmPreno."DES_PACH"])", &GrH_Despacho, &GroupFooter1});
        GroupFooter1.visible = false;
        GroupFooter1.child = &Child1;

        GrH_Despacho.beforePrint = std::bind_front(&PerUnitLayout::GrH_DespachoOnBeforePrint, this);
        GroupFooter1.beforePrint = std::bind_front(&PerUnitLayout::GroupFooter1OnBeforePrint, this);
        GroupFooter1.afterPrint = std::bind_front(&PerUnitLayout::GroupFooter1OnAfterPrint, this);
    }

private:
    void Page1OnBeforePrint(Engine& engine) override
    {
        PayrollLayout::Page1OnBeforePrint(engine);
        gTotalregistros = 0;
    }

    void GrH_DespachoOnBeforePrint(Engine& engine)
    {
        gRegistrosDespa = engine.variable("RegXDesp").toInt();
    }

    void DetailData1OnBeforePrint(Engine& engine) override
    {
        ++gRegXDespacho;
        ++gTotalregistros;
        PayrollLayout::DetailData1OnBeforePrint(engine);
    }

    void GroupFooter2OnAfterPrint(Engine& engine) override
    {
        PayrollLayout::GroupFooter2OnAfterPrint(engine);
        GroupFooter1.visible = gRegXDespacho == gRegistrosDespa;
    }

    void GroupFooter1OnBeforePrint(Engine& engine) { fillTotals(engine, GroupFooter1); }

    void GroupFooter1OnAfterPrint(Engine& engine)
    {
        gRegXDespacho = 0;
        if (gTotalregistros < engine.field(detailData, "CSC_ITEM").toInt())
            engine.newPage();
    }

    Band GrH_Despacho{.name = "GrH_Despacho"};
    Band GroupFooter3{.name = "GroupFooter3"};
    Band GroupFooter1 = certificationBand(
        "GroupFooter1",
        {.height = 63, .secondLineTop = 49.76, .nominatorTop = 50.76, .observationsTop = 56.76});
    Band Child1 = observationsBand("Child1");

    /// Lines of the current unit, and how many of them have printed.
    int gRegistrosDespa = 0;
    int gRegXDespacho = 0;
    /// Lines printed in this run.
    int gTotalregistros = 0;
};

} // namespace

std::shared_ptr<bands::Layout> makePerUnitLayout()
{
    return std::make_shared<PerUnitLayout>();
}

} // namespace report
