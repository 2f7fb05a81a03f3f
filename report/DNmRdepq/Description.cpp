/*
 * Sets up the module's data sets before anything is read: stored queries get their SQL text and
 * parameter types, tables get their fields, and handlers are bound. The constructor runs the
 * describe steps and opens only tables that need no server, since there is no connection yet. Then
 * attach hands over the parameter form and the connection, which must happen before a server query
 * is opened. Later code binds values and reopens the queries by name, so a column or parameter
 * renamed here must also be renamed where it is read or bound.
 */
#include "report/DNmRdepq.h"

#include "platform/data/Exception.h"
#include "report/layouts/Layouts.h"

using namespace platform;
using velmar::SClientDataSet;

namespace report {
namespace {

/// Gives a query its stored text, and its parameters their types in the order of the text.
void describe(SClientDataSet& query, const QStringList& lines,
              std::initializer_list<ValueType> parameterTypes, std::vector<Field> fields)
{
    // The text goes in first because the parameters come from its placeholders, and the loop below
    // needs them to be there. Types are matched by position, not by name: in QryNmCuent the third
    // type, Text, goes to :pnrocont. Whoever moves a placeholder within a text must move its type
    // too.
    query.SQL.assign(lines);
    size_t position = 0;
    for (const ValueType type : parameterTypes)
        query.Params.at(position++).type = type;
    query.defineFields(std::move(fields));
}

std::vector<Field> smallIntFields(std::initializer_list<const char*> names)
{
    std::vector<Field> fields;
    for (const char* name : names)
        fields.push_back(smallIntField(name));
    return fields;
}

} // namespace

TDtmNmRdepq::TDtmNmRdepq()
    : TDataModule("DtmNmRdepq"), frxRNmRdepp(this, "frxRNmRdepp", makePerUnitLayout),
      frxRNmRdepn(this, "frxRNmRdepn", makeGrandTotalLayout)
{
    // None of these steps may open a server query, because RemoteServer is not set until attach.
    // The tables that are opened on the way, in describeReportTables and describeLocalTables, are
    // plain DataSet objects, which are given no connection.
    describeSelection();
    describeLookups();
    describeCompanyTables();
    describeReportTables();
    describeLayouts();
    describeLocalTables();
}

void TDtmNmRdepq::attach(ReportParameters& form, velmar::SDCOMConnection& connection)
{
    // The form is kept by address, so it must stay alive until detach is called. The connection is
    // kept by address too, and detach does not take it back from the queries.
    m_form = &form;
    // The queries are found as children of the module, so a new SClientDataSet member is connected
    // without a change here, provided it is constructed with this module as its parent.
    for (SClientDataSet* query : findChildren<SClientDataSet*>()) {
        // QryTblLocal1 stays without the connection. Its text selects from VNMRDEPQ, the name on
        // which CrearTablaTemporal builds that of the local table.
        if (query != &QryTblLocal1)
            query->RemoteServer = &connection;
    }
}

ReportParameters& TDtmNmRdepq::form() const
{
    // The pointer is null before attach and after detach. A caller then gets an exception with a
    // readable message instead of a reference to nothing.
    if (!m_form)
        throw Exception("La ventana de parámetros del reporte no está disponible.");
    return *m_form;
}

void TDtmNmRdepq::describeSelection()
{
    // No SQL text is set here, because CambiarSql builds it for the chosen kind of payroll. The
    // three calculated fields at the end are left to the handler bound to onCalcFields.
    // PrepararDatos uses DtfDespacho as part of the key that separates employee blocks, so without
    // a value there the lines of different units would run together.
    QryNmPreno.defineFields({
        textField("act_usua", 8).required().labelled("Usuario"),
        dateTimeField("act_hora").required().labelled("Fecha"),
        textField("act_esta", 1).required().labelled("Operación"),
        smallIntField("cod_empr").labelled("Empresa"),
        floatField("cod_empl").labelled("Indentificación"),
        textField("nom_empl", 25).labelled("Nombres"),
        textField("ape_empl", 40).labelled("Apellidos"),
        textField("nro_cont", 12).labelled("Contrato"),
        smallIntField("cod_conc").labelled("Concepto"),
        floatField("can_acum").labelled("Cantidad"),
        floatField("val_acum").labelled("Valor Acumulado"),
        smallIntField("cod_tnom").labelled("Clase Nomina"),
        smallIntField("cod_ccos").labelled("Centro de Costo"),
        smallIntField("cod_cenp").labelled("Centro de Pago"),
        smallIntField("cod_gpro").labelled("Grupo Prototipos"),
        floatField("sue_basi").labelled("Sueldo Basico"),
        textField("cod_carg", 6).labelled("Cargo"),
        integerField("rmt_nive").labelled("Dependencia"),
        integerField("cod_niv1").labelled("Nivel 1"),
        integerField("cod_niv2").labelled("Nivel 2"),
        integerField("cod_niv3").labelled("Nivel 3"),
        integerField("cod_niv4").labelled("Nivel 4"),
        integerField("cod_niv5").labelled("Nivel 5"),
        integerField("cod_niv6").labelled("Nivel 6"),
        integerField("cod_niv7").labelled("Nivel 7"),
        smallIntField("cod_arbo").labelled("Arbol"),
        textField("ide_arbo", 2).labelled("Ide Arbol"),
        textField("reg_sala", 1).labelled("Regimen"),
        textField("cod_esca", 5).labelled("Estado del Cargo"),
        textField("ind_pr11", 1).labelled("Gastos de Personal"),
        textField("DtfDespacho", 20).calculated().labelled("Despacho"),
        textField("DtfNomDespacho", 150).calculated().labelled("Nombre Despacho"),
        textField("DtfNomCodesca", 40).calculated().labelled("Nombre Estado del Cargo"),
    });
    // The handlers hold the bare address of this module and are valid only as long as it lives.
    // They are bound before the first opening, so that it already runs them.
    QryNmPreno.beforeOpen = std::bind_front(&TDtmNmRdepq::QryNmPrenoBeforeOpen, this);
    QryNmPreno.afterOpen = std::bind_front(&TDtmNmRdepq::QryNmPrenoAfterOpen, this);
    QryNmPreno.afterClose = std::bind_front(&TDtmNmRdepq::QryNmPrenoAfterClose, this);
    QryNmPreno.onCalcFields = std::bind_front(&TDtmNmRdepq::QryNmPrenoCalcFields, this);
}

void TDtmNmRdepq::describeLookups()
{
    // The fixed condition on 'BAN' matters because NM_CUENT also holds the affiliations that
    // QryNmCuent2 reads. Without it, beginBlock could take one of those rows for the account to
    // print.
    describe(QryNmCuent,
             {"SELECT RMT_CUEN,COD_EMPL,NRO_CONT,TIP_ENTI,NRO_CUEN,CLA_CUEN", "FROM NM_CUENT",
              "WHERE COD_EMPR = :pcodempr", "  AND COD_EMPL = :pcodempl",
              "  AND NRO_CONT = :pnrocont", "  AND TIP_ENTI = 'BAN'"},
             {ValueType::SmallInt, ValueType::Float, ValueType::Text},
             {integerField("RMT_CUEN"), floatField("COD_EMPL"), textField("NRO_CONT", 12),
              textField("TIP_ENTI", 3), textField("NRO_CUEN", 20), textField("CLA_CUEN", 10)});

    describe(QryBiCargo,
             {"SELECT COD_CARG,NOM_CARG,COD_NIVE", "FROM BI_CARGO", "WHERE COD_EMPR = :PCODEMPR",
              "  AND COD_CARG = :PCODCARG"},
             {ValueType::SmallInt, ValueType::Text},
             {textField("COD_CARG", 6), textField("NOM_CARG", 40), textField("COD_NIVE", 2)});

    // addLine opens this query with two values that carry no names, so the company must stay
    // before the position state in the text. The PER_SIND of the row found decides in
    // printedConcept whether a line may print as its homologue.
    describe(
        QryNmEscar,
        {"select * from nm_escar ", " where cod_empr =:COD_EMPR ", "   and cod_esca =:COD_ESCA"},
        {ValueType::SmallInt, ValueType::Text},
        {smallIntField("cod_empr").required(), textField("cod_esca", 5).required(),
         textField("nom_esca", 40), textField("afe_plan", 1), textField("afe_nomi", 1),
         smallIntField("dia_esta"), textField("ind_pror", 1), smallIntField("dia_pror"),
         textField("afe_carg", 1), textField("IND_ESCA", 1), textField("PER_TRAS", 1),
         textField("PER_AFUN", 1), textField("TIP_VINC", 1), textField("ADJ_GUID", 36),
         textField("PER_SIND", 1)});
    QryNmEscar.Params.bind("COD_EMPR", qint16(0));
    QryNmEscar.Params.bind("COD_ESCA", "");

    describe(Qrynmnccon,
             {"SELECT COD_CONT,NOM_CONT,NOM_NORM,NOM_EXTR,NOM_ADIC, ",
              "              NOM_DEFI,NOM_CESA,NOM_PREX,NOM_PRIM,NOM_VACA  ", " FROM NM_NCCON ",
              " WHERE COD_EMPR =:PCODEMPR", "      AND  COD_CONT =:PCODCONT "},
             {ValueType::SmallInt, ValueType::SmallInt},
             {smallIntField("COD_CONT"), textField("NOM_CONT", 40), textField("NOM_NORM", 1),
              textField("NOM_EXTR", 1), textField("NOM_ADIC", 1), textField("NOM_DEFI", 1),
              textField("NOM_CESA", 1), textField("NOM_PREX", 1), textField("NOM_PRIM", 1),
              textField("NOM_VACA", 1)});
}

void TDtmNmRdepq::describeCompanyTables()
{
    // The name is as wide as its column, so that the page header never cuts it.
    describe(QryGnEmpre, {"select * from gn_empre ", "where   cod_empr = :pcodempr"},
             {ValueType::Integer},
             {smallIntField("cod_empr"), textField("NOM_EMPR", 80), textField("emp_defa", 1),
              textField("dir_empr", 60), textField("tel_empr", 30), floatField("NIT_EMPR"),
              blobField("bmp_repo"), smallIntField("pai_empr")});

    // BuscarNombreConce searches cod_pens, cod_salu and cod_cesa for a line's concept, by way of
    // the list entityRoles. Dropping one of them here would break that search.
    std::vector<Field> roles =
        smallIntFields({"cod_empr", "cod_pens", "cod_volu", "cod_salu", "cod_fons", "cod_rete",
                        "cod_vact", "cod_vacd", "cod_vacr", "cod_pri1", "cod_pri2", "cod_cesa",
                        "cod_cesd", "cod_intc", "cod_inde", "cod_suel", "cod_con1", "cod_con2",
                        "cod_con3", "cod_inte", "cod_tran", "cod_alim", "cod_cscg", "cod_rtpl",
                        "cod_rtfi", "cod_rtre", "cod_fore", "cod_pere", "cod_sare"});
    roles.insert(roles.end(),
                 {textField("act_usua", 8), dateTimeField("act_hora"), textField("act_esta", 1)});
    describe(QryNmParco, {"select * from nm_parco", "where cod_empr = :PCODEMPR"},
             {ValueType::SmallInt}, roles);

    // Five of these columns, COD_CAPV, COD_CPV1, COD_CCFO, COD_CCF1 and COD_CCF2, are searched
    // through entityRoles in the same way as the three in QryNmParco.
    describe(QryNmEparc,
             {"SELECT COD_EMPR, COD_CAPV, COD_CPV1, COD_CCFO, ",
              "             COD_CCF1, COD_CCF2,COD_AVP1", "FROM NM_EPARC",
              "WHERE COD_EMPR = :PCODEMPR"},
             {ValueType::SmallInt},
             smallIntFields({"COD_EMPR", "COD_CAPV", "COD_CPV1", "COD_CCFO", "COD_CCF1", "COD_CCF2",
                             "COD_AVP1"}));

    // One condition serves both affiliations and entities, so that a kind found in QryNmCuent2 can
    // also be looked up in QryNmEntid2. Its eight kinds are those of entityRoles, and a new role
    // needs its kind here as well. The brackets are needed because AND binds tighter than OR:
    // without them only 'EPS' would be tied to the company, and 'AFP' rows of other companies
    // would come in.
    const QString entityTypes = " (TIP_ENTI = 'EPS' OR TIP_ENTI = 'AFP' OR TIP_ENTI = 'AFC' OR\n"
                                "TIP_ENTI = 'APV' OR TIP_ENTI = 'PV1' OR TIP_ENTI = 'FCO' OR\n"
                                "TIP_ENTI = 'FC1' OR TIP_ENTI = 'FC2')";
    // The affiliations of the whole company are loaded together, and entityName searches them by
    // employee, contract and kind instead of asking the server for each line. ANT_ENTI is a text,
    // which entityName has to turn into a number.
    describe(QryNmCuent2,
             {"SELECT COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, TIP_ENTI, FEC_INIC, ANT_ENTI",
              "  FROM NM_CUENT", " WHERE COD_EMPR =:P_COD_EMPR AND", entityTypes},
             {ValueType::SmallInt},
             {smallIntField("cod_empr"), floatField("cod_empl"), smallIntField("cod_enti"),
              textField("tip_enti", 3), textField("NRO_CONT", 12), dateTimeField("FEC_INIC"),
              textField("ANT_ENTI", 5)});
    describe(QryNmEntid2,
             {"SELECT COD_EMPR, COD_ENTI, NOM_ENTI, TIP_ENTI", "  FROM NM_ENTID",
              " WHERE COD_EMPR = :P_COD_EMPR AND", entityTypes + " AND", " COD_SUCU = 0"},
             {ValueType::SmallInt},
             {smallIntField("COD_EMPR"), smallIntField("COD_ENTI"), textField("NOM_ENTI", 40),
              textField("tip_enti", 3)});

    // Only what the report reads, so that no other column of the table can stop it.
    describe(QryNmConce, {"select * from nm_conce ", "where cod_empr = :EMPR", "order by nom_conc"},
             {ValueType::Integer},
             {integerField("cod_conc"), textField("nom_conc", 150), textField("tip_conc", 1),
              integerField("hom_sind")});
}

void TDtmNmRdepq::describeReportTables()
{
    // The widths leave room for what beginBlock puts together. A surname of up to 40 characters, a
    // blank and a first name of up to 25 make 66 of the 80 in NOM_EMPL, and "No Acogido" fills the
    // 10 of REG_SALA exactly, so a longer wording needs a wider field.
    CdsNmPreno.defineFields(
        {smallIntField("COD_EMPR"), floatField("COD_EMPL"), textField("NRO_CONT", 12),
         floatField("SUE_BASI"), textField("NOM_EMPL", 80), textField("CLA_CUEN", 10),
         textField("NRO_CUEN", 30), textField("COD_CARG", 6), textField("NOM_CARG", 40),
         textField("REG_SALA", 10), textField("DES_PACH", 20), textField("NOM_DESP", 150)});
    CdsNmPreno.afterScroll = std::bind_front(&TDtmNmRdepq::CdsNmPrenoAfterScroll, this);

    CdsDetaPreno.defineFields({smallIntField("COD_EMPR"), floatField("COD_EMPL"),
                               textField("NRO_CONT", 12), smallIntField("COD_CONC"),
                               floatField("CAN_ACUM"), floatField("VAL_ACUD"),
                               floatField("VAL_ACUC"), textField("DES_PACH", 20),
                               integerField("CSC_ITEM"), textField("NOM_CONC", 150)});
    // COD_CONC holds the line's own concept, not the printed one. A line of concept 40 that prints
    // as its homologue 75 therefore stands where 40 belongs.
    CdsDetaPreno.orderBy("COD_CONC");

    // The eight columns here must also exist in CdsDetaPreno, since addLine fills them for both
    // tables in one loop. CSC_ITEM and NOM_CONC are set on the printed lines alone.
    CdsDetaPrenoDesp.defineFields({smallIntField("COD_EMPR"), floatField("COD_EMPL"),
                                   textField("NRO_CONT", 12), smallIntField("COD_CONC"),
                                   floatField("CAN_ACUM"), textField("DES_PACH", 20),
                                   floatField("VAL_ACUD"), floatField("VAL_ACUC")});

    // PrepararDatos clears and fills these tables without opening them, so it relies on this step.
    for (DataSet* table : {&CdsNmPreno, &CdsDetaPreno, &CdsDetaPrenoDesp})
        table->open();
}

void TDtmNmRdepq::describeLayouts()
{
    frxPDFExport1 = {.author = "FastReport",
                     .subject = "FastReport PDF export",
                     .imageQuality = 95,
                     .confirmsOverwrite = false};
    // Both layouts share one export object, so a setting changed on frxPDFExport1 for one of them
    // holds for the other too.
    for (bands::TfrxReport* layout : {&frxRNmRdepp, &frxRNmRdepn}) {
        layout->dataSets = {frxNmPreno, frxCdsDetaPreno, frxGnEmpre};
        layout->pdfExport = &frxPDFExport1;
    }
    frxRNmRdepp.onGetValue = std::bind_front(&TDtmNmRdepq::frxRNmRdeppGetValue, this);
    frxRNmRdepn.onGetValue = std::bind_front(&TDtmNmRdepq::frxRNmRdepnGetValue, this);
}

} // namespace report
