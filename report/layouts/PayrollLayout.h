#pragma once

#include "platform/bands/Engine.h"
#include "report/layouts/PayrollBands.h"

namespace report {

/// What both layouts share: the page, the employee block, and the script that prints a master row's
/// lines in blocks of 16 and fills up the last one.
class PayrollLayout : public bands::Layout {
public:
    virtual ~PayrollLayout() = default;
    Q_DISABLE_COPY_MOVE(PayrollLayout)

protected:
    using Band = bands::Band;
    using Engine = bands::Engine;

    PayrollLayout(const PageHeaderMeasures& header, const BoxMeasures& box);

    virtual void Page1OnBeforePrint(Engine& engine);
    virtual void DetailData1OnBeforePrint(Engine& engine);
    virtual void GroupFooter2OnAfterPrint(Engine& engine);

    /// Fills a certification band with the totals that the data module gives for this layout.
    static void fillTotals(Engine& engine, Band& certification);

    Band PageHeader1;
    Band MasterData1{.name = "MasterData1"};
    Band GroupHeader1{.name = "GroupHeader1"};
    Band GrH_Empleado = employeeHeaderBand();
    Band Ch_Titulos = columnTitlesBand();
    Band Header1{.name = "Header1"};
    Band DetailData1 = conceptLineBand();
    Band Footer1{.name = "Footer1"};
    Band GroupFooter2;
    Band Ch_Vacia = fillerBand();
    Band Ch_Pie_Vacia;

private:
    void GrH_EmpleadoOnBeforePrint(Engine& engine);
    void DetailData1OnAfterPrint(Engine& engine);
    void Footer1OnAfterPrint(Engine& engine);
    void GroupFooter2OnBeforePrint(Engine& engine);

    bool blockIsFullAndLinesRemain() const;
    void prepareFiller();

    /// Lines in the current block.
    int gNumConceptos = 0;
    /// Lines of the current master row, and how many of them have printed.
    int gRegistrosDetalle = 0;
    int m_linesPrinted = 0;
    platform::Sum gDevengados;
    platform::Sum gDeducciones;
};

} // namespace report
