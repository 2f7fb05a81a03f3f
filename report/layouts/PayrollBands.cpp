/*
 * Describes the bands of the payroll reports as data: cells, boxes, pictures and the way they hold
 * together. Each function returns a new Band, which a layout keeps as a member, links to others
 * and equips with handlers. Measures that differ between the layouts come in as parameters, and
 * the others are fixed here. Texts in square brackets are expressions for the report engine, while
 * the amount cells start empty and are found by name when the script fills them.
 */
#include "report/layouts/PayrollBands.h"

using namespace bands;

namespace report {
namespace {

constexpr Font bold6{6, true};
constexpr Font plain7{7, false};
constexpr Font plain8{8, false};
constexpr Font bold8{8, true};
constexpr Font plain9{9, false};
constexpr Font bold10{10, true};

// Used for both the cell and the outline entry of an employee, so that the two read alike.
constexpr auto unitText = R"([<QryNmPreno."DES_PACH">+' '+<QryNmPreno."NOM_DESP">])";
constexpr auto positionText = R"([<QryNmPreno."COD_CARG">+'   '+<QryNmPreno."NOM_CARG">])";
constexpr auto captionText =
    "GESTION ADMON. REC. HUMANOS - Nómina - Reporte Nomina por Dependencia PLM";

Box frame(double height)
{
    return {.width = payrollBandWidth, .height = float(height)};
}

Box greyBar(double height)
{
    return {.width = payrollBandWidth, .height = float(height), .fill = qRgb(204, 204, 204)};
}

// Runs from 60 to 60 + 81 = 141 mm. It has no height, which makes it a line.
Box signatureLine(double top)
{
    return {.x = 60, .y = float(top), .width = 81};
}

} // namespace

// The cells are tables: left edge, right edge, top, height, font, text.
// clang-format off

Band pageHeaderBand(const PageHeaderMeasures& measures)
{
    // The title above the period ends at 15 + 4 = 19 mm. A period top of 19 follows it directly,
    // and one of 21.65 leaves 2.65 mm between them. The header height must cover the period top
    // plus 4 mm.
    const double period = measures.periodTop;
    // No text starts left of 40 mm, because the logo takes up the first 40.
    return {.name = "PageHeader1", .height = measures.height, .cells = {
        Cell{ 40, 195,   0.35, 5, bold10, R"([QryGnEmpre."NOM_EMPR"])"}.growing(),
        Cell{110, 160,      6, 4, bold8,  R"(NIT: [QryGnEmpre."NIT_EMPR"])"}.moving(),
        Cell{ 40, 160,     10, 4, bold8,  captionText}.moving(),
        Cell{ 40, 165,     15, 4, bold8,  "[gTituloRep]"}.growing().moving(),
        Cell{ 40, 110, period, 4, plain8, "DE :   [<gFechaI>+'  al  '+<gFechaF>]"}.moving(),
        Cell{170, 196,      8, 4, bold6,  "Página: [PAGE#]"},
        Cell{170, 196,     12, 4, bold6,  "Fecha: [DATE]"},
        Cell{170, 196,     16, 4, bold6,  "Hora: [TIME]"},
    }, .pictures = {{QRectF(0, 0, 40, measures.logoHeight), R"([QryGnEmpre."BMP_REPO"])"}}};
}

// Besides opening a group, this band is shown again by the script above each further block of
// lines of the same employee. It must therefore make sense when it is repeated.
Band employeeHeaderBand()
{
    // The grey bar of 6 mm lies behind the first row, which is also 6 mm high. The last row ends
    // at 22 + 4 = 26 mm, within the band's 27.
    return {.name = "GrH_Empleado", .height = 27, .cells = {
        Cell{  0,  20,  0, 6, bold8,  "Despacho :"},
        Cell{ 20, 196,  0, 6, plain8, unitText},

        Cell{  0,  20,  7, 4, bold8,  "Empleado :"},
        Cell{ 20, 155,  7, 4, plain8, R"([QryNmPreno."NOM_EMPL"])"},
        Cell{155, 170,  7, 4, bold8,  "Régimen :"},
        Cell{170, 196,  7, 4, plain8, R"([QryNmPreno."REG_SALA"])"},

        Cell{  0,  20, 12, 4, bold8,  "Cédula :"},
        Cell{ 20,  90, 12, 4, plain8, R"([QryNmPreno."COD_EMPL"])"}.number(0),

        Cell{ 20,  27, 17, 4, plain8, "Cta."},
        Cell{ 27,  60, 17, 4, plain8, R"([QryNmPreno."CLA_CUEN"])"},
        Cell{ 60,  70, 17, 4, plain8, "Nro."},
        Cell{ 70, 140, 17, 4, plain8, R"([QryNmPreno."NRO_CUEN"])"},

        Cell{  0, 100, 22, 4, plain8, positionText}.growing(),
        Cell{100, 120, 22, 4, plain8, "[gFechaI]"}.centred(),
        Cell{120, 140, 22, 4, plain8, "[gFechaF]"}.centred(),
        Cell{150, 166, 22, 4, plain8, "Sal. Básico"},
        Cell{166, 195, 22, 4, plain8, R"([QryNmPreno."SUE_BASI"])"}.number(2).alignedRight(),
    }, .boxes = {greyBar(6)}, .keepsWithNext = true, .outlineTitle = unitText};
}

// The right edges 115, 140 and 165 are those of the concept lines below, and 140, 165 and 196
// return in both total bands. Moving a column means changing all of these bands.
Band columnTitlesBand()
{
    return {.name = "Ch_Titulos", .height = 5, .cells = {
        Cell{  0, 100, 0, 5, bold8, "Descripción"},
        Cell{100, 115, 0, 5, bold8, "Cantidad"}.alignedRight(),
        Cell{115, 140, 0, 5, bold8, "Devengados"}.alignedRight(),
        Cell{140, 165, 0, 5, bold8, "Deducidos"}.alignedRight(),
        Cell{165, 196, 0, 5, bold8, "Neto a Pagar"}.centred(),
    }, .boxes = {frame(5)}, .keepsWithNext = true};
}

// The net column stays empty in a line, since the net is worked out only for totals. The height of
// 4 mm counts towards the space that a block of 16 lines takes: 64 mm.
Band conceptLineBand()
{
    return {.name = "DetailData1", .height = 4, .cells = {
        Cell{  0, 100, 0, 4, plain7, R"([CdsDetaPreno."NOM_CONC"])"}.growing(),
        Cell{100, 115, 0, 4, plain7, R"([CdsDetaPreno."CAN_ACUM"])"}.number(2).alignedRight(),
        Cell{115, 140, 0, 4, plain7, R"([CdsDetaPreno."VAL_ACUD"])"}.number(2).alignedRight(),
        Cell{140, 165, 0, 4, plain7, R"([CdsDetaPreno."VAL_ACUC"])"}.number(2).alignedRight(),
    }};
}

// Starts hidden with a nominal height. prepareFiller shows it and sets the height from the number
// of missing lines, and it finds the cell by its name to resize that too.
Band fillerBand()
{
    return {.name = "Ch_Vacia", .height = 4, .cells = {
        Cell{0, 196, 0, 4, plain7, ""}.named("Mm_Vacia"),
    }, .visible = false};
}

// Hidden until a block is full while lines of the same employee remain; it then stands where the
// employee total would be. It takes the same measures as that total, so both boxes have the same
// size.
Band closingBoxBand(const BoxMeasures& measures)
{
    return {.name = "Ch_Pie_Vacia", .height = measures.bandHeight,
            .boxes = {frame(measures.boxHeight)}, .visible = false};
}

// The "C.C." row ends at 12.5 + 4 = 16.5 mm, so the box needs at least that height. The names of
// the amount cells are put together in fillAmounts from a prefix and a word, and must match it.
Band employeeTotalBand(const BoxMeasures& measures)
{
    return {.name = "GroupFooter2", .height = measures.bandHeight, .cells = {
        Cell{  0, 100,    1, 4, bold8,  "Total por Empleado :"},
        Cell{110, 140,    1, 4, bold8,  ""}.named("MmDevengo").alignedRight(),
        Cell{140, 165,    1, 4, bold8,  ""}.named("MmDeducido").alignedRight(),
        Cell{165, 196,    1, 4, bold8,  ""}.named("MmNeto").centred(),
        Cell{ 20, 100,  7.7, 4, plain8, "Firma"},
        Cell{ 20, 100, 12.5, 4, plain8, "C.C."},
    }, .boxes = {frame(measures.boxHeight)}};
}

// The measures have to grow together: the nominator stands about 1 mm below the second line, and
// the band must reach past the observations title. With a title top of 54.65 that ends at 58.65,
// inside a height of 60.
Band certificationBand(const QString& name, const CertificationMeasures& measures)
{
    const double nominator = measures.nominatorTop;
    const double notes = measures.observationsTop;
    const auto certifies = "El Suscrito Jefe de la Dependencia\n\nCERTIFICA";
    const auto agrees = "Que la liquidación de esta nómina se ajusta\na las novedades presentadas";
    return {.name = name, .height = measures.height, .cells = {
        Cell{  0, 100,         0,  5, bold8,  "Total por Despacho :"},
        Cell{100, 140,         0,  5, bold8,  ""}.named("MmTDevengo").alignedRight(),
        Cell{140, 165,         0,  5, bold8,  ""}.named("MmTDeducido").alignedRight(),
        Cell{165, 196,         0,  5, bold8,  ""}.named("MmTNeto").centred(),
        Cell{  0, 196,      6.06, 13, plain9, certifies}.centred().growing().hanging(),
        Cell{  0, 196,     27.91,  9, plain9, agrees}.centred().growing().hanging(),
        Cell{  0, 196, nominator,  5, plain9, "Nominador"}.centred().hanging(),
        Cell{  0, 100,     notes,  4, bold8,  "Observaciones "},
    }, .boxes = {greyBar(5), signatureLine(27.18), signatureLine(measures.secondLineTop)},
       .keepsWithNext = true};
}

// The text can be of any length, so the cell grows with it and the band may be split between
// pages.
Band observationsBand(const QString& name)
{
    return {.name = name, .height = 4, .cells = {
        Cell{0, 196, 0, 4, plain8, "[gObserva]"}.growing(),
    }, .splits = true};
}

// clang-format on

} // namespace report
