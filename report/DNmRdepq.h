#pragma once

#include "platform/bands/Report.h"
#include "platform/data/DataModule.h"
#include "platform/data/DataSource.h"
#include "platform/os/LocalTable.h"
#include "report/ReportParameters.h"
#include "velmar/core/SClientDataSet.h"

namespace report {

/// The report's data: its server queries, the three tables it prints from, and its two layouts.
///
/// Each group of operations below has its own file in the folder DNmRdepq.
class TDtmNmRdepq : public platform::TDataModule {
public:
    using DataSet = platform::DataSet;
    using SClientDataSet = velmar::SClientDataSet;

    // Description.cpp
    TDtmNmRdepq();
    /// The form is created later than the data module, and introduces itself with this.
    void attach(ReportParameters& form, velmar::SDCOMConnection& connection);
    void detach() { m_form = nullptr; }

    // Selection.cpp
    /// Closes the selection and the line query and builds their texts, for the pre-payroll (0) or
    /// the accumulated payroll (1), with the unit condition if the form filters by unit.
    void CambiarSql(int pItemIndex);
    /// Adds the document or pending-lines condition to a query of payroll lines, and binds the
    /// period, the payroll types and the unit filter.
    void applyParameters(SClientDataSet& query, const QString& documentParameter);
    void QryNmPrenoBeforeOpen(DataSet& rows);
    void QryNmPrenoAfterOpen(DataSet& rows);
    void QryNmPrenoAfterClose(DataSet& rows);
    void QryNmPrenoCalcFields(DataSet& rows);
    /// The 12-character unit code from cod_niv2 to cod_niv6 of the current row.
    static QString ConcatenaNivel(DataSet& qrycodnivel);
    /// The name of the current row's unit in the current company. Every call asks the server.
    QString NombreNivel(DataSet& qrycodnivel);

    // Preparation.cpp
    /// Fills CdsNmPreno, CdsDetaPreno and CdsDetaPrenoDesp from the selection.
    void PrepararDatos();
    /// " - " and a name for each social-security entity that the concept pays for this contract.
    QString BuscarNombreConce(double pDoCodEmpl, const QString& pStNroCont, int pInCodConc);

    // Variables.cpp
    /// Narrows the concept lines to the master's current row, and counts those of its unit.
    void CdsNmPrenoAfterScroll(DataSet& rows);
    /// The total of all lines when `pTipo` is "T", otherwise of one unit. 0 for an empty unit code.
    double CalcularDevengo(const QString& pDespacho, const QString& pTipo);
    double CalcularDescuento(const QString& pDespacho, const QString& pTipo);
    void frxRNmRdeppGetValue(const QString& VarName, platform::Value& Value);
    void frxRNmRdepnGetValue(const QString& VarName, platform::Value& Value);
    /// No layout binds this one.
    void FrxRNmrdepp__tmpGetValue(const QString& VarName, platform::Value& Value);

    // LocalTables.cpp: offered, but no part of the report's own flow.
    void QrydetPrenoCalcFields(DataSet& rows);
    /// Replaces the user's local line table by an empty one.
    void CrearTablaTemporal();
    /// Opens QrydetPreno with the report's conditions and parameters.
    void GenerarDatosReporte();
    /// Finds a name of the form base, three digits, point, extension that can be written to.
    static void GenerarArchivo(const QString& pStFileName, const QString& pStFileExt,
                               QString& pStArchivoError);
    /// The sum of an employee's pending lines of one concept type, over all contracts, in the unit
    /// of the current row of QryTblLocal.
    double PrepararSQLTotales(double pdoCodempl, const QString& pstTipconc,
                              const QString& pstnrocont);
    static double PrepararSQLTotalesGen(const QString& pstCodDesp, const QString& pstTipconc);

    /// "nm_preno " or "nm_acumu ", with the blank.
    QString gTablaUsada;
    /// The period as "Datos" last accepted it.
    platform::DateTime gDtFecDesd;
    platform::DateTime gDtFecHast;
    /// The selection's text in capitals from "A.COD_EMPR = 332" on; empty for other companies.
    QString gSqlWhere;
    /// The number of concept lines in the unit of the master's current row.
    double gDoRegXDesp = 0;

    // The selection and what is looked up for its rows.
    SClientDataSet QryNmPreno{this, "QryNmPreno", "DtsPNmPreno"};
    SClientDataSet QryNmCuent{this, "QryNmCuent", "DtsPNmCuent"};
    SClientDataSet QryBiCargo{this, "QryBiCargo", "DtsPBiCargo"};
    SClientDataSet QryNmEscar{this, "QryNmEscar", "DtsPNmEscar"};
    SClientDataSet Qrynmnccon{this, "Qrynmnccon", "DtsPnmnccon"};
    /// Whoever uses it sets its text.
    SClientDataSet Qrytemporal{this, "Qrytemporal", "DtsPtemporal"};

    // The current company's tables, opened on every change of company.
    SClientDataSet QryGnEmpre{this, "QryGnEmpre", "DtsPGnEmpre"};
    SClientDataSet QryNmParco{this, "QryNmParco", "DtsPNmParco"};
    SClientDataSet QryNmEntid2{this, "QryNmEntid2", "DtsPNmEntid2"};
    SClientDataSet QryNmCuent2{this, "QryNmCuent2", "DtsPNmCuent2"};
    SClientDataSet QryNmConce{this, "QryNmConce", "DtsPNmConce"};
    SClientDataSet QryNmEparc{this, "QryNmEparc", "DtsPNmEparc"};

    /// A row for each employee, contract and unit.
    DataSet CdsNmPreno{this, "CdsNmPreno"};
    /// The printed lines.
    DataSet CdsDetaPreno{this, "CdsDetaPreno"};
    /// The same lines again, so that a total never moves the lines being printed.
    DataSet CdsDetaPrenoDesp{this, "CdsDetaPrenoDesp"};

    const bands::ReportDataSet frxNmPreno{"QryNmPreno", &CdsNmPreno};
    const bands::ReportDataSet frxCdsDetaPreno{"CdsDetaPreno", &CdsDetaPreno};
    const bands::ReportDataSet frxGnEmpre{"QryGnEmpre", &QryGnEmpre};
    bands::PdfExport frxPDFExport1;
    /// With a total and signatures for each unit.
    bands::TfrxReport frxRNmRdepp;
    /// With one total and signatures at the end.
    bands::TfrxReport frxRNmRdepn;

    // The local-table path.
    SClientDataSet QrydetPreno{this, "QrydetPreno", "DtsPdetPreno"};
    SClientDataSet QryTotalNomi{this, "QryTotalNomi", "DtsPTotalNomi"};
    DataSet QryTblLocal{this, "QryTblLocal"};
    platform::LocalTable TblLocal{this, "TblLocal"};

    // Declared, and used by no operation.
    platform::LocalTable TblLNmContr{this, "TblLNmContr"};
    platform::BatchMove BtchMvDatos{.source = &QrydetPreno, .destination = &TblLocal};
    platform::BatchMove BtchMvDatoscontr{.destination = &TblLNmContr};
    platform::DataSource DtsLNmcontr{this, "DtsLNmcontr"};
    SClientDataSet QryTblLocal1{this, "QryTblLocal1", "DtsPTblLocal"};
    SClientDataSet QryLNmContr{this, "QryLNmContr", "DtsPLNmContr"};
    SClientDataSet QryTotalNomigen{this, "QryTotalNomigen", "DtsPTotalNomigen"};
    SClientDataSet QryBiEmple{this, "QryBiEmple", "DtsPBiEmple"};
    SClientDataSet QryBusConc{this, "QryBusConc", "DtsPBusConc"};
    SClientDataSet QryNmcontr{this, "QryNmcontr", "DtsPNmcontr"};

private:
    /// What tells one employee block from another.
    struct BlockKey {
        QString unit;
        QString contract;
        double employee;

        bool operator==(const BlockKey&) const = default;
    };
    /// What a line prints as, and in which column.
    struct Concept {
        int code;
        QString name{};
        bool earned = false;
    };

    // Description.cpp
    void describeSelection();
    void describeLookups();
    void describeCompanyTables();
    void describeReportTables();
    void describeLayouts();
    ReportParameters& form() const;

    // Selection.cpp
    /// Comes before every query by period. Throws when the way in which the source table stores its
    /// dates could leave lines out.
    void requireComparableDates() const;
    void bindPayrollTypes(SClientDataSet& query) const;
    static void bindUnitLevels(SClientDataSet& query, const UnitLevels& levels);

    // Preparation.cpp
    void beginBlock(const BlockKey& block);
    void addLine(const BlockKey& block, int lineCount);
    Concept printedConcept(int ownCode);
    std::optional<QString> entityName(double employee, const QString& contract,
                                      const platform::Value& type);

    // Variables.cpp
    double total(const platform::Name& column, const QString& unit, const QString& kind);
    void serveSharedVariable(const QString& name, const QString& totalKind, platform::Value& value);

    // LocalTables.cpp
    void describeLocalTables();

    ReportParameters* m_form = nullptr;
    /// The line query as CambiarSql built it.
    QString m_lineQuery;
    /// The selection's parameters when gSqlWhere was taken; CambiarSql may drop them since.
    platform::Parameters m_parametersOfSqlWhere;
};

inline QPointer<TDtmNmRdepq> DtmNmRdepq;

} // namespace report
