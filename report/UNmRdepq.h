#pragma once

#include "frame/UPARAREP.h"
#include "report/ReportParameters.h"
#include "velmar/core/TVInfoAyuda.h"
#include "velmar/core/TVsFecha.h"

class QCheckBox;
class QPlainTextEdit;
class QTabWidget;

namespace report {

/// The parameters form, which the host embeds.
///
/// It has two states. In the first the user sets the parameters; "Datos" locks them and enables
/// "&Selección" and "&Preliminar"; "Parámetros" goes back. Each group of operations below has its
/// own file in the folder UNmRdepq.
class TfrmRdepq : public frame::TfrmFormaReporte, public ReportParameters {
public:
    // Description.cpp
    /// DtmNmRdepq must exist, and outlive the form.
    TfrmRdepq();
    ~TfrmRdepq() override;

    // Parameters.cpp
    void FormCreate(QObject* Sender) override;
    void VsFchaInicioClick(QObject* Sender);
    void VsFechaFinalClick(QObject* Sender);
    void EdtFechaInicioKeyPress(QObject* Sender, QChar& Key);
    void EdtFechaFinalKeyPress(QObject* Sender, QChar& Key);
    /// Checks period and source, and stores the period in the data module. Throws what is wrong.
    void VerificarDatos();
    void BtnDatosClick(QObject* Sender);
    void BtnParametrosClick(QObject* Sender);
    void RdGrpFuenteClick(QObject* Sender);
    void ChbDespachoClick(QObject* Sender);
    void RdgOrdenaClick(QObject* Sender);
    void ChcFNiveClick(QObject* Sender);

    // PayrollTypes.cpp
    void EdtCodContChange(QObject* Sender);
    void VPFContabClick(QObject* Sender);
    /// Checks exactly the boxes whose flag is "S".
    void ValidarTipNomina(const QString& tip_norm, const QString& tip_extr, const QString& tip_adic,
                          const QString& tip_defi, const QString& tip_cesa, const QString& tip_pext,
                          const QString& tip_prim, const QString& tip_vaca);
    void ChcNormalClick(QObject* Sender);
    void ChcExtraClick(QObject* Sender);
    void ChcAdicionalClick(QObject* Sender);
    void chcDefinitivaClick(QObject* Sender);
    void ChccesanClick(QObject* Sender);
    void ChcPextraClick(QObject* Sender);
    void chcPrimasClick(QObject* Sender);
    void ChcvacaClick(QObject* Sender);

    // Run.cpp
    void cmbEmpresaChange(QObject* Sender) override;
    /// Throws unless the last change of company ran to its end.
    void requireCompanyData() const;
    void DBQbe1Click(QObject* Sender);
    void DBQbe1SetupParametros();
    /// Cuts the typed unit code into gCodNiv2 to gCodNiv6.
    void BuscarDespachoNivel();
    void BitBtnPreliminClick(QObject* Sender);

    bool filtersByUnit() const override;
    UnitLevels unitLevels() override;
    QString documentNumber() const override;
    QString reportTitle() const override;
    QString observations() const override;
    QString ordering() const override;
    PayrollTypeLetters typeLetters() const override;
    QString CodiUsua() const override;
    void showRowCount(const QString& text) override;

    // Each holds its letter exactly while its box is checked, and so lives no longer than the box.
    QString gTipNorm, gTipExtr, gTipAdic, gTipDefi, gTipCesa, gTipPext, gTipPrim, gTipVaca;
    QString gOrdenSql;
    QString gCodNiv2, gCodNiv3, gCodNiv4, gCodNiv5, gCodNiv6;

    // The controls, all owned by the form.
    platform::Edit *EdtFechaInicio, *EdtFechaFinal;
    velmar::TVsFecha *VsFchaInicio, *VsFechaFinal;
    platform::RadioGroup *RdGrpFuente, *RdgOrdena;
    QLineEdit *EdtNumDocu, *EdtCodCont, *EdtNomCont, *EdtDespacho;
    QLabel *Label4, *LblCantidadRegistros;
    velmar::TVPField* VPFContab;
    velmar::TVInfoAyuda* vnfyd1;
    QGroupBox* GrBTipNom;
    QCheckBox *ChcNormal, *ChcExtra, *ChcAdicional, *chcDefinitiva;
    QCheckBox *Chccesan, *ChcPextra, *chcPrimas, *Chcvaca;
    QCheckBox *ChbDespacho, *ChcFNive;
    QPlainTextEdit* MemObserva;
    QPushButton *BtnParametros, *BtnDatos;

private:
    enum class ScreenState { Parameters, Selection };

    // Description.cpp
    QLayout* createPeriodRow();
    QLayout* createAccountingCode();
    QWidget* createUnitFilter();
    QWidget* createPayrollTypes();
    QTabWidget* createPages();
    QLayout* createStateRow();
    void describeInheritedControls();

    // Parameters.cpp
    void enter(ScreenState state);
    void rebuildSelection();

    // PayrollTypes.cpp
    void applyFlags(const QStringList& flags);

    // Run.cpp
    void linkAccountingProgram();

    bool m_companyLoaded = false;
};

inline QPointer<TfrmRdepq> frmRdepq;

} // namespace report
