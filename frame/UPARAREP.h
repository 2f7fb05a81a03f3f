#pragma once

#include "platform/os/Library.h"
#include "platform/ui/Dialog.h"
#include "velmar/core/TVNotas.h"
#include "velmar/core/TVSDBQbe.h"
#include "velmar/core/TVelmarDBgrid.h"
#include "velmar/proc/TFrmCliAncestro.h"

class QBoxLayout;
class QColorDialog;
class QMenu;
class QMenuBar;

namespace frame {

/// The base of every report's parameters form: connection, login, rights, company, status bar.
///
/// Each group of operations below has its own file in the folder UPARAREP.
class TfrmFormaReporte : public velmar::TFrmCliAncestro {
public:
    explicit TfrmFormaReporte(const QString& name);
    ~TfrmFormaReporte() override;

    // Description.cpp: the form's life and size.
    void GnParaRepFormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    /// The host gives the room it has; its own frame takes 18 pixels of height and 2 of width.
    void CambiarAltura(int Alto);
    void CambiarTamano(int Alto, int Ancho);

    // StartUp.cpp
    /// The start-up, run on every show. A derived form sets gStCodProg and the data sets of DtsFrm
    /// and DBQbe1 before it calls this.
    virtual void FormCreate(QObject* Sender);

    // Company.cpp
    /// Moves the session, the server and the selection to the company chosen in the combo.
    virtual void cmbEmpresaChange(QObject* Sender);

    // Services.cpp
    void FormKeyPress(QObject* Sender, QChar& Key);
    void MostrarAyuda(QObject* Sender);
    void ObjectMouseEnter(QObject* Sender);
    void ObjectMouseLeave(QObject* Sender);
    /// Presses "&Selección", whether or not it is enabled.
    void ActivarQBE(QObject* Sender);
    void MostrarAdmonTareas(QObject* Sender);
    void ImgVelmarClick(QObject* Sender);
    void ApplicationEventsModalBegin(QObject* Sender);
    void ApplicationEventsModalEnd(QObject* Sender);
    void NotasVelmarClick(QObject* Sender);
    void BitBtnCancelarClick(QObject* Sender);
    void FormClose(QObject* Sender);
    /// Hands a failure that nothing caught, or null for one without an object, to VmxError.dll.
    void AppException(QObject* Sender, const std::exception* E);

    // OptionalServices.cpp: for report forms that bind or call them.
    void CustomColor(QObject* Sender);
    void ColorFoco1Click(QObject* Sender);
    void ColorFilaA1Click(QObject* Sender);
    void ColorFilaB1Click(QObject* Sender);
    void ColoresDefault1Click(QObject* Sender);
    void DesactivarColores1Click(QObject* Sender);
    void GuardarColoresGrilla();
    void QBE1Click(QObject* Sender);
    void Texto1Click(QObject* Sender);
    /// Writes the grid's rows as tab-separated text (mode 1) or as XML (mode 2).
    void ExportarDatos(qint16 Mode, const QString& FileName);
    bool CampoExportable(const platform::Field& Field) const;
    void BitBtnAyudaClick(QObject* Sender);
    int ExecRemoteFunction(const QString& FunctionName, const platform::Value& pDataIn,
                           platform::Value& pDataOut, QString& pStError);
    /// Makes NlRptPreview the preview event of every report that these containers own.
    void NlAsignarRptPreview(const QList<QObject*>& containers);
    void NlRptPreview(QObject* Sender);

    // From the login reply.
    bool gBoTraza = false;
    QString gStSvrVersion;
    QString gStSvrDate;
    /// Empty until the first failure has loaded the error library.
    platform::Library gHVmxError;
    /// The size of the buffer for the computer's name, and the buffer while it exists.
    quint32 gWrTamano = 0;
    char16_t* gStMachine = nullptr;
    QString gStMaquina;
    qint16 gSmCantHilos = 0;

    // The components, all owned by the form.
    velmar::SDCOMConnection* DCOMCnction;
    platform::DataSource* DtsFrm;
    platform::DataSource* DtsGnEmpre;
    velmar::SClientDataSet* CdsGnEmpre;
    velmar::SClientDataSet* QryGnUempr;
    /// Owns this form's handlers of the application object's events.
    QObject* ApplicationEvents;

    QMenuBar* MnPrincipal;
    QMenu *Archivo1, *Exportar1, *PpMGrilla;
    QAction *PresentacinPreliminar1, *PrepararPgina1, *Imprimir1;
    QAction *Texto1, *Dbase1, *Paradox1, *Vacio01, *InfoBde;
    QAction *ColorFoco1, *DesactivarColores1, *ColoresDefault1, *ColorFilaA1, *ColorFilaB1;
    platform::FileDialog Exportar{.title = "Velmar - Exportar "};

    velmar::TVsCmbCodigo* cmbEmpresa;
    velmar::TVNotas* NotasVelmar;
    QLabel* ImgVelmar;
    QLineEdit* EdtTitulo;
    velmar::TVelmarDBgrid* DBGFrm;
    velmar::TVSDBQbe* DBQbe1;
    QPushButton *BitBtnPrelimin, *BitBtnImprimir, *BitBtnAyuda, *BitBtnCancelar;
    platform::Panel *PnlHint, *pnlEmpresa, *pnlUsuario, *pnlPrograma, *pnlMotor;
    platform::DataLabel* dbtEmpresa;

protected:
    /// Where a derived form puts its own controls: between the title and the grid.
    QBoxLayout* parameterArea() const { return m_parameterArea; }

    void resizeEvent(QResizeEvent* event) override;

private:
    // Description.cpp
    void createDataComponents();
    void createMenus();
    QWidget* createTopBar();
    QWidget* createWorkArea();
    QWidget* createButtons();
    QWidget* createStatusBar();
    void bindHandlers();
    void bindHover(QWidget* control);
    void fitMenuBar();
    void CrearDefinicionIdioma();

    // Connection.cpp
    void ConfigurarConexion();
    /// Connects and logs in. Returns the server's reply; a refusal is thrown.
    platform::Value logIn();
    bool VerificarIngreso(const QString& Mensaje, bool Bloqueado, bool unused);
    /// Whether the user may run the program. If not, says so and asks to terminate.
    bool VerificarPermisos();
    /// Drops the login, and the companies and selection that it gave. Only a start-up logs in
    /// again.
    void endSession();
    static QStringList ObtenerDireccionesIP();
    void ObtenerNombreMaquina();

    // StartUp.cpp
    void DecorarComponentes();
    void AsignarEventosAplicacion();
    void AsignarServidor();
    void AsignarFormatoFecha(const QString& Formato);
    void InicializarQbe();
    void ConfigurarGrilla();
    void PrepararMenus();
    void takeServerFacts(const platform::Value& login);
    void MostrarInfoConexion(const QString& Motor, const QString& Base, const QString& Servidor);

    // Company.cpp
    void LlenarEmpresas(const QStringList& Codigos, const QStringList& Nombres);
    void SeleccionarEmpresa();
    void ColorearPaneles(platform::Color Color);

    // Services.cpp
    void MostrarHintControl(const QWidget& control);
    void RestaurarHint();
    void ActualizarGlifoNotas();
    void enableForModal(bool enabled);

    // OptionalServices.cpp
    void exportText(platform::DataSet& rows, const QString& fileName) const;

    QBoxLayout* m_parameterArea;
    QColorDialog* ColorGrilla = nullptr;
};

} // namespace frame
