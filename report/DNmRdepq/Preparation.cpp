/*
 * Turns the open selection into the tables that the report prints from. PrepararDatos walks
 * QryNmPreno once; beginBlock sees to the master row when unit, contract or employee changes, and
 * addLine copies the row to both line tables with its amount in one of two columns. The printed
 * label is put together by printedConcept and BuscarNombreConce, which search the company's
 * tables. Those tables, the selection and gDtFecHast must be ready before PrepararDatos is called.
 */
#include "report/DNmRdepq.h"

#include "frame/Routines.h"
#include "platform/data/Text.h"

using namespace platform;

namespace report {
namespace {

/// A parameter column that names a concept, and the kind of entity which that concept pays.
struct EntityRole {
    // This is a pointer to a member, not to an object, so the constant list below can exist before
    // any module does.
    velmar::SClientDataSet TDtmNmRdepq::*table;
    Name column;
    Value affiliationType;
};

// The order here is the order of names in the label: a concept found under both cod_pens and
// COD_CAPV gets its AFP entity first and its APV entity after it.
const EntityRole entityRoles[] = {
    {&TDtmNmRdepq::QryNmParco, "cod_pens", "AFP"}, {&TDtmNmRdepq::QryNmParco, "cod_salu", "EPS"},
    {&TDtmNmRdepq::QryNmParco, "cod_cesa", "AFC"}, {&TDtmNmRdepq::QryNmEparc, "COD_CAPV", "APV"},
    {&TDtmNmRdepq::QryNmEparc, "COD_CPV1", "PV1"}, {&TDtmNmRdepq::QryNmEparc, "COD_CCFO", "FCO"},
    {&TDtmNmRdepq::QryNmEparc, "COD_CCF1", "FC1"}, {&TDtmNmRdepq::QryNmEparc, "COD_CCF2", "FC2"},
};

QString trimmedText(DataSet& rows, const Name& field)
{
    return trim(rows.value(field).toText());
}

} // namespace

void TDtmNmRdepq::PrepararDatos()
{
    CdsNmPreno.clear();
    CdsDetaPreno.clear();
    CdsDetaPrenoDesp.clear();

    const int lineCount = QryNmPreno.recordCount();
    // It needs a name to last until the loop is done; an unnamed object would be gone at the end
    // of its own statement.
    const velmar::SDCOMConnection::Burst lookups(QryNmPreno.RemoteServer);
    // An empty optional differs from every key, so the first row always begins a block.
    std::optional<BlockKey> previous;
    for (QryNmPreno.first(); !QryNmPreno.eof(); QryNmPreno.next()) {
        const BlockKey block{QryNmPreno.value("DtfDespacho").toText(),
                             QryNmPreno.value("nro_cont").toText(),
                             QryNmPreno.value("cod_empl").toFloat()};
        // Only neighbouring rows are compared. Rows of one contract in units A, A, B, A call
        // beginBlock three times but give two master rows, because the search there finds the
        // first A again.
        if (block != previous)
            beginBlock(block);
        previous = block;
        addLine(block, lineCount);
    }
}

/// Gives the block a master row, unless its lines have come up before.
void TDtmNmRdepq::beginBlock(const BlockKey& block)
{
    const int company = QryNmPreno.value("cod_empr").toInt();
    const QString position = QryNmPreno.value("cod_carg").toText();
    QryNmCuent.reopen(
        {{"pcodempr", company}, {"pcodempl", block.employee}, {"pnrocont", block.contract}});
    QryBiCargo.reopen({{"PCODEMPR", company}, {"PCODCARG", position}});
    if (CdsNmPreno.locate(
            {{"COD_EMPL", block.employee}, {"NRO_CONT", block.contract}, {"DES_PACH", block.unit}}))
        return;

    // Salary, position and account are taken when the block first comes up; later rows of the same
    // block do not change them.
    CdsNmPreno.appendRow({
        {"COD_EMPR", company},
        {"COD_EMPL", block.employee},
        {"NRO_CONT", block.contract},
        {"SUE_BASI", QryNmPreno.value("sue_basi").toFloat()},
        {"NOM_EMPL",
         trimmedText(QryNmPreno, "ape_empl") + ' ' + trimmedText(QryNmPreno, "nom_empl")},
        {"COD_CARG", position},
        {"NOM_CARG", trimmedText(QryBiCargo, "NOM_CARG")},
        {"CLA_CUEN", QryNmCuent.value("CLA_CUEN").toText()},
        {"NRO_CUEN", QryNmCuent.value("NRO_CUEN").toText()},
        {"REG_SALA", QryNmPreno.value("reg_sala").toText() == u"A" ? "Acogido" : "No Acogido"},
        {"DES_PACH", block.unit},
        {"NOM_DESP", QryNmPreno.value("DtfNomDespacho").toText()},
    });
}

/// Puts the selection's current line into both line tables.
void TDtmNmRdepq::addLine(const BlockKey& block, int lineCount)
{
    const int company = QryNmPreno.value("cod_empr").toInt();
    // Must come before printedConcept, which reads PER_SIND from the row opened here.
    frame::AbrirConsulta(QryNmEscar, {company, QryNmPreno.value("cod_esca").toText()});

    const int ownCode = QryNmPreno.value("cod_conc").toInt();
    const Concept printed = printedConcept(ownCode);
    // Number and name are those of the printed concept, but the entities are sought by the line's
    // own code. Own concept 40 with homologue 75 starts the label with 75 and ends it with the
    // entities that 40 pays. An unknown concept 40 without entities leaves just "40" after
    // trimming.
    const QString label = QString::number(printed.code) + "  " + printed.name +
                          BuscarNombreConce(block.employee, block.contract, ownCode);
    const double quantity = QryNmPreno.value("can_acum").toFloat();
    const double amount = QryNmPreno.value("val_acum").toFloat();

    for (DataSet* table : {&CdsDetaPreno, &CdsDetaPrenoDesp}) {
        table->append();
        table->set("COD_EMPR", company);
        table->set("COD_EMPL", block.employee);
        table->set("NRO_CONT", block.contract);
        table->set("COD_CONC", ownCode);
        table->set("CAN_ACUM", quantity);
        // An amount of 250 gives 250 here and 0 in VAL_ACUC if the printed concept is earned, and
        // the reverse if it is not.
        table->set("VAL_ACUD", printed.earned ? amount : 0);
        table->set("VAL_ACUC", printed.earned ? 0 : amount);
        table->set("DES_PACH", block.unit);
    }
    CdsDetaPreno.set("CSC_ITEM", lineCount);
    CdsDetaPreno.set("NOM_CONC", trim(label));
    CdsDetaPreno.post();
    CdsDetaPrenoDesp.post();
}

/// The line's own concept, or its homologue where the position state in QryNmEscar asks for that.
TDtmNmRdepq::Concept TDtmNmRdepq::printedConcept(int ownCode)
{
    // A failed search leaves the table on the previous line's concept, which must not be read.
    if (!QryNmConce.locate({{"cod_conc", ownCode}}))
        return {.code = ownCode};

    if (QryNmEscar.value("PER_SIND").toText() == u"S") {
        // If the homologue is not in the table, the search fails and the table stays on the line's
        // own concept, which is then printed.
        if (const Value homologue = QryNmConce.value("HOM_SIND"); !homologue.isNull())
            QryNmConce.locate({{"cod_conc", homologue}});
    }
    // Code, name and type are read from the same row, so a homologue also decides in which column
    // the amount appears.
    return {.code = QryNmConce.value("cod_conc").toInt(),
            .name = trimmedText(QryNmConce, "NOM_CONC"),
            .earned = QryNmConce.value("tip_conc").toText() == u"I"};
}

QString TDtmNmRdepq::BuscarNombreConce(double pDoCodEmpl, const QString& pStNroCont, int pInCodConc)
{
    QString suffix;
    for (const EntityRole& role : entityRoles) {
        if (!(this->*role.table).locate({{role.column, pInCodConc}}))
            continue;
        if (const auto name = entityName(pDoCodEmpl, pStNroCont, role.affiliationType))
            suffix += " - " + *name;
    }
    return suffix;
}

/// The entity of one kind to which the contract was affiliated at the end of the period.
std::optional<QString> TDtmNmRdepq::entityName(double employee, const QString& contract,
                                               const Value& type)
{
    if (!QryNmCuent2.locate({{"cod_empl", employee}, {"NRO_CONT", contract}, {"tip_enti", type}}))
        return std::nullopt;

    int entity = QryNmCuent2.value("cod_enti").toInt();
    const Value start = QryNmCuent2.value("FEC_INIC");
    // An affiliation that starts after the period did not apply yet, so the entity before it, kept
    // in ANT_ENTI, is used. One that starts exactly at gDtFecHast, or has no start, counts as
    // current.
    if (!start.isNull() && start.toDateTime() > gDtFecHast) {
        const QString earlier = trimmedText(QryNmCuent2, "ANT_ENTI");
        entity = QryNmCuent2.readAs(integerField("ANT_ENTI"), earlier).toInt();
    }
    // Code and kind are searched together, so the same number under another kind is not taken.
    // Without a match the label gets no suffix for this role.
    if (!QryNmEntid2.locate({{"COD_ENTI", entity}, {"tip_enti", type}}))
        return std::nullopt;
    return trimmedText(QryNmEntid2, "NOM_ENTI");
}

} // namespace report
