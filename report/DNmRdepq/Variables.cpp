/*
 * Supplies the printed reports with their variables and totals. Scrolling CdsNmPreno narrows the
 * detail lines to the current unit and contract, while the totals are summed over
 * CdsDetaPrenoDesp, a separate dataset. The report handlers answer by variable name, and two of
 * them share serveSharedVariable, differing in whether totals cover one unit or everything.
 */
#include "report/DNmRdepq.h"

#include "platform/data/Numbers.h"
#include "platform/data/Text.h"

using namespace platform;

namespace report {

// Narrows twice on purpose: the lines of the whole unit are counted first, and only then is the
// dataset left on the lines of the current contract.
void TDtmNmRdepq::CdsNmPrenoAfterScroll(DataSet&)
{
    // Cleared first, so that a record without a unit does not show the count of the one before.
    gDoRegXDesp = 0;
    const QString unit = CdsNmPreno.value("DES_PACH").toText();
    if (unit.isEmpty())
        return;

    CdsDetaPreno.narrow({{"DES_PACH", unit}});
    gDoRegXDesp = CdsDetaPreno.recordCount();
    // Exactly, as the preparation tells contracts apart: "a1" and "A1" are two.
    CdsDetaPreno.narrow({{"DES_PACH", unit},
                         {"COD_EMPL", CdsNmPreno.value("COD_EMPL")},
                         {"NRO_CONT", CdsNmPreno.value("NRO_CONT")}});
}

double TDtmNmRdepq::CalcularDevengo(const QString& pDespacho, const QString& pTipo)
{
    return total("VAL_ACUD", pDespacho, pTipo);
}

double TDtmNmRdepq::CalcularDescuento(const QString& pDespacho, const QString& pTipo)
{
    return total("VAL_ACUC", pDespacho, pTipo);
}

// Kind "T" sums the lines of all units, any other kind those of the given unit. An empty unit
// gives 0 for both.
double TDtmNmRdepq::total(const Name& column, const QString& unit, const QString& kind)
{
    if (unit.isEmpty())
        return 0;
    if (kind == u"T")
        CdsDetaPrenoDesp.showAll();
    else
        CdsDetaPrenoDesp.narrow({{"DES_PACH", unit}});

    // Looked up once, so that the loop reads by position instead of by name.
    const int field = CdsDetaPrenoDesp.fieldIndex(column);
    Sum sum;
    for (int line = 0; line < CdsDetaPrenoDesp.recordCount(); ++line)
        sum += CdsDetaPrenoDesp.valueAt(line, field).toFloat();
    return sum.value();
}

// "D" asks for the totals of the current unit.
void TDtmNmRdepq::frxRNmRdeppGetValue(const QString& VarName, platform::Value& Value)
{
    if (VarName == u"RegXDesp")
        Value = gDoRegXDesp;
    else
        serveSharedVariable(VarName, "D", Value);
}

// "T" asks for the totals over all units.
void TDtmNmRdepq::frxRNmRdepnGetValue(const QString& VarName, platform::Value& Value)
{
    if (VarName == u"TotalRegistros")
        Value = CdsDetaPrenoDesp.recordCount();
    else
        serveSharedVariable(VarName, "T", Value);
}

// A name not listed leaves value as it came. totalKind matters to the two totals only.
void TDtmNmRdepq::serveSharedVariable(const QString& name, const QString& totalKind, Value& value)
{
    if (name == u"gTituloRep")
        value = trim(form().reportTitle());
    else if (name == u"gFechaI")
        value = dateToText(gDtFecDesd);
    else if (name == u"gFechaF")
        value = dateToText(gDtFecHast);
    else if (name == u"RegistrosDetalle")
        value = CdsDetaPreno.recordCount();
    else if (name == u"gObserva")
        value = trim(form().observations());
    else if (name == u"gTotalDevengoD")
        value = CalcularDevengo(CdsNmPreno.value("DES_PACH").toText(), totalKind);
    else if (name == u"gTotalDescuentoD")
        value = CalcularDescuento(CdsNmPreno.value("DES_PACH").toText(), totalKind);
}

void TDtmNmRdepq::FrxRNmrdepp__tmpGetValue(const QString& VarName, platform::Value& Value)
{
    if (VarName == u"gRangoFecha")
        Value = "DE " + dateToText(gDtFecDesd) + " AL " + dateToText(gDtFecHast);
    else if (VarName == u"gStCodUsua")
        Value = form().CodiUsua();
    else if (VarName == u"gStNomProg")
        Value = "FrmNmRdepq";
}

} // namespace report
