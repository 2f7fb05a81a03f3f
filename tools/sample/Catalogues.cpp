/*
 * Fills the tables that a sample company needs before it has people: its identity and logo, units,
 * positions, concepts, entities and accounting codes. addCatalogues gathers the rows of each table
 * and passes them to insert, which puts the company's code in front and writes them through a
 * TableWriter. The values are matched to columns by position, so their order must follow the table
 * or the column list in the target. Much of the content depends on whether the company's code is
 * 1.
 */
#include "tools/sample/Catalogues.h"

#include "tools/sample/TableWriter.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

using namespace platform;
using velmar::Database;

namespace sample {
namespace {

/// Mountains under a sun, on a disc.
Value logo(const QColor& color, const char* format)
{
    QImage image(300, 300, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before the drawing. It also gives
    // the corners outside the disc their colour.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(20, 20, 260, 260);
    painter.fillPath(disc, color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf2, 0xb6, 0x32));
    painter.drawEllipse(170, 66, 56, 56);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{54, 210}, {120, 96}, {162, 168}, {190, 134}, {246, 210}}));
    // The painter has to let go of the image before it is encoded.
    painter.end();

    QBuffer bytes;
    image.save(&bytes, format);
    return Value(bytes.data());
}

/// Inserts rows that all begin with the company's code.
void insert(Database& database, const Company& company, const QString& target,
            std::vector<Value::Array> rows)
{
    TableWriter table(database, target);
    for (Value::Array& row : rows) {
        // Callers leave the code out of their rows, but a target with a column list must begin
        // with cod_empr.
        row.insert(row.begin(), company.code);
        table.add(row);
    }
    // TableWriter sends rows by itself only at 40, so without this the rest, up to 39, would be
    // lost.
    table.flush();
}

// The values after the company's code. Code 1 gets the first identity and any other code the
// second. The logos differ in format too, PNG and BMP.
Value::Array identityOf(const Company& company)
{
    if (company.code == 1) {
        return {"SERRANÍA",
                "CORPORACIÓN REGIONAL SERRANÍA DEL ÑAMBÍ",
                "S",
                "Carrera 14 # 32-18, Bogotá",
                "601 555 0142",
                900'482'731.0,
                logo(QColor(0x1e, 0x6b, 0x52), "PNG"),
                57};
    }
    return {"CAÑAVERAL",
            "FUNDACIÓN ALTOS DEL CAÑAVERAL",
            "N",
            "Calle 9 # 4-65, Popayán",
            "602 555 0177",
            817'350'264.0,
            logo(QColor(0x8a, 0x2f, 0x3c), "BMP"),
            57};
}

// Writes each unit twice: as node 100 plus its index in gn_anive, and with its name in gn_nivel.
// Both rows carry the same number, the index plus 1, by which they belong together.
void addUnits(Database& database, const Company& company)
{
    const QStringList names = company.code == 1
                                  ? QStringList{"DIRECCIÓN GENERAL", "SUBDIRECCIÓN FINANCIERA",
                                                "OFICINA JURÍDICA", "TERRITORIAL NARIÑO"}
                                  : QStringList{"PRESIDENCIA", "PROGRAMAS DE NIÑEZ"};
    std::vector<Value::Array> nodes;
    std::vector<Value::Array> levels;
    for (int unit = 0; unit < company.unitCount(); ++unit) {
        nodes.push_back({1, "OR", 100 + unit, 6, unit + 1, "DE"});
        // Units beyond the list get a numbered name. With 200 employees company 1 has max(200 /
        // 40, 4) = 5 units, and the fifth becomes "SEDE SECCIONAL 5".
        levels.push_back({1, "OR", 6, unit + 1, "DE",
                          names.value(unit, QString("SEDE SECCIONAL %1").arg(unit + 1))});
    }
    insert(database, company, "gn_anive", nodes);
    insert(database, company, "gn_nivel", levels);
}

// Each row is a code, a name, "I" for what is paid or "D" for what is deducted, and the concept
// that takes its place for "SIND", empty but for ServiceBonus. The codes are the same in both
// companies; only the name of the salary differs.
std::vector<Value::Array> conceptsOf(const Company& company)
{
    std::vector<Value::Array> concepts{
        {Salary, company.code == 1 ? "SUELDO BÁSICO" : "SALARIO MENSUAL", "I", {}},
        {TransportAllowance, "AUXILIO DE TRANSPORTE", "I", {}},
        {Representation, "GASTOS DE REPRESENTACIÓN", "I", {}},
        {FoodAllowance, "SUBSIDIO DE ALIMENTACIÓN", "I", {}},
        {Overtime, "HORAS EXTRAS DIURNAS", "I", {}},
        {ServiceBonus, "BONIFICACIÓN POR SERVICIOS", "I", UnionBonus},
        {UnionBonus, "BONIFICACIÓN CONVENCIONAL", "I", {}},
        {SalaryAdjustment, "AJUSTE DE SUELDO", "I", {}},
        {Bonus, "PRIMA DE SERVICIOS", "I", {}},
        {ExtralegalBonus, "PRIMA EXTRALEGAL DE ANTIGÜEDAD", "I", {}},
        {Vacation, "VACACIONES", "I", {}},
        {Severance, "CESANTÍAS", "I", {}},
        {Settlement, "LIQUIDACIÓN DEFINITIVA", "I", {}},
        {Health, "APORTE A SALUD", "D", {}},
        {Pension, "APORTE A PENSIÓN", "D", {}},
        {VoluntaryPension, "APORTE VOLUNTARIO A PENSIÓN", "D", {}},
        {Withholding, "RETENCIÓN EN LA FUENTE", "D", {}},
        {Loan, "LIBRANZA COOPERATIVA", "D", {}},
    };
    const std::array<const char*, agreementCount> agreements{
        "FONDO DE EMPLEADOS", "SEGURO DE VIDA",       "PLAN EXEQUIAL",
        "CUOTA SINDICAL",     "MEDICINA PREPAGADA",   "CRÉDITO EDUCATIVO",
        "CONVENIO DE ÓPTICA", "AHORRO PARA VIVIENDA", "AHORRO NAVIDEÑO"};
    // The nine agreements take the codes 701 to 709. A longer agreementCount needs as many names
    // above.
    for (int index = 0; index < agreementCount; ++index)
        concepts.push_back({FirstAgreement + index, agreements[index], "D", {}});
    return concepts;
}

std::vector<Value::Array> entitiesOf(const Company& company)
{
    const QStringList brands = company.code == 1 ? QStringList{"GUAYACÁN", "ALTIPLANO", "RÍO CLARO"}
                                                 : QStringList{"PURACÉ", "LAS PIEDRAS", "EL MORRO"};
    const QMap<QString, QString> kinds{
        {"EPS", "EPS "}, {"AFP", "PENSIONES "}, {"AFC", "FONDO "}, {"APV", "AHORRO "}};
    std::vector<Value::Array> entities;
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        // The codes start again at 1 for each kind, so an entity is identified by kind and code
        // together: four kinds of three make 12 rows. Each brand list must have at least
        // entityCount names.
        for (int index = 0; index < entityCount; ++index)
            entities.push_back({kind.key(), index + 1, 0, kind.value() + brands[index]});
    }
    return entities;
}

} // namespace

std::array<int, 5> levelsOf(int unit)
{
    // Unit 7 gives {1, 11, 4, 0, 8} and unit 503 gives {2, 10, 4, 0, 4}. The first and the last
    // value together tell any two units apart, as they are the quotient and the remainder of a
    // division by 500.
    return {1 + unit / 500, 10 + unit / 4 % 125, 1 + unit % 4, 0, 1 + unit % 500};
}

void addCatalogues(Database& database, const Company& company)
{
    insert(database, company, "gn_empre", {identityOf(company)});
    addUnits(database, company);

    std::vector<Value::Array> jobs;
    jobs.reserve(positions.size());
    for (const Position& position : positions)
        jobs.push_back({position.code, position.name, position.level});
    insert(database, company, "bi_cargo", jobs);
    insert(database, company, "nm_escar (cod_empr, cod_esca, nom_esca, per_sind)",
           {{"PROP", "EN PROPIEDAD", "N"}, {"SIND", "CON PERMISO SINDICAL", "S"}});

    insert(database, company, "nm_conce", conceptsOf(company));
    insert(database, company, "nm_entid", entitiesOf(company));
    // Tells by code which concepts are the salary, health, pension, severance and withholding, so
    // these must be codes that conceptsOf has inserted.
    insert(database, company,
           "nm_parco (cod_empr, cod_suel, cod_salu, cod_pens, cod_cesa, cod_rete)",
           {{Salary, Health, Pension, Severance, Withholding}});
    insert(database, company, "nm_eparc (cod_empr, cod_capv)", {{VoluntaryPension}});

    // A code, a name and eight flags. Code 1 sets all of them and code 2 just the first.
    std::vector<Value::Array> codes{
        {1, "NÓMINA COMPLETA", "S", "S", "S", "S", "S", "S", "S", "S"},
        {2, "NÓMINA ORDINARIA", "S", "N", "N", "N", "N", "N", "N", "N"}};
    // Codes 3 and 12 exist in company 1 alone. Their flags do not overlap: the last three for 3,
    // the fourth and fifth for 12.
    if (company.code == 1) {
        codes.push_back({3, "PRIMAS Y VACACIONES", "N", "N", "N", "N", "N", "S", "S", "S"});
        codes.push_back({12, "LIQUIDACIONES Y CESANTÍAS", "N", "N", "N", "S", "S", "N", "N", "N"});
    }
    insert(database, company, "nm_nccon", codes);
}

} // namespace sample
