/*
 * Brings the form from creation to a usable screen. FormCreate prepares the components and the
 * connection, logs in, and then reads the reply by position, handing its parts to the steps that
 * follow. A blocked user or one without companies leaves early, and a guard ends the session on
 * those ways out. The steps share the session's global values, so their order matters: the rights,
 * date format and tracing flag must be stored before the code that reads them runs.
 */
#include "frame/UPARAREP.h"

#include "frame/Resources.h"
#include "frame/Session.h"
#include "platform/data/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "velmar/core/TVNavegador.h"
#include "velmar/core/TVsFecha.h"

#include <QMenu>
#include <QScopeGuard>

using namespace platform;
using namespace velmar;

namespace frame {
namespace {

/// The positions of the login reply. The last two may be missing.
namespace reply {
// The values are indexes into the reply, from Engine at 0 to ThreadCount at 14 and Tracing at 15.
// A name inserted in the middle would shift the reading of all that follow it.
enum Position {
    Engine,
    DatabaseName,
    DatabaseServer,
    BlockedMessage,
    Blocked,
    UnusedFlag,
    HasCompanies,
    CompanyCodes,
    CompanyNames,
    ServerVersion,
    ServerDate,
    Rights,
    UnusedNumber,
    DateFormat,
    ThreadCount,
    Tracing,
};
}

// One row of the table in DecorarComponentes: the buttons it applies to, their picture, and
// whether bindHover is called for them.
struct Decoration {
    const QMetaObject& componentClass;
    const char* bitmap;
    bool hover;
};

constexpr auto traceYellow = Color(0x06FFFF);

Color engineColor(const QString& engine)
{
    // The code must match exactly, case included; an engine that is not listed gets clBtnFace.
    const QMap<QString, Color> colors{{"ORA", clRed}, {"MSSQL", clBlue}, {"PG", clGreen}};
    return colors.value(engine, clBtnFace);
}

} // namespace

void TfrmFormaReporte::FormCreate(QObject*)
{
    // A login is not yet an admission, and the host is free to keep the form up after a refusal. So
    // every way out of here ends the session, unless the user has been admitted.
    auto refusal = qScopeGuard([this] { endSession(); });

    application().title = NotasVelmar->TituloForma;
    // With no address found, value(0) gives an empty text where plain indexing would be out of
    // range.
    gStIpLocal = ObtenerDireccionesIP().value(0);
    DBQbe1->setFlat(false);
    DecorarComponentes();
    ConfigurarConexion();
    AsignarEventosAplicacion();

    const Value login = logIn();
    if (!VerificarIngreso(login.at(reply::BlockedMessage).toText(),
                          login.at(reply::Blocked).toBool(),
                          login.at(reply::UnusedFlag).toBool())) {
        // This only asks for the end, so the return is needed to skip the rest. The menu program
        // checks isTerminating once the module has started.
        application().terminate();
        return;
    }
    // AsignarServidor builds the tool tip of the notes from this title, so it is set first.
    application().title = NotasVelmar->TituloForma;
    gStMotor = login.at(reply::Engine).toText();
    gStPermisos = login.at(reply::Rights).toText();
    const bool hasProgramRight = VerificarPermisos();
    AsignarServidor();

    // When HasCompanies is false the codes are not read at all, and the user is treated like one
    // with an empty list.
    const QStringList companies = login.at(reply::HasCompanies).toBool()
                                      ? splitCommaText(login.at(reply::CompanyCodes).toText())
                                      : QStringList();
    if (companies.isEmpty()) {
        showMessage("El Usuario \"" + gStUsuario +
                        "\" no tiene permisos para la(s) empresa(s) del sistema.",
                    MessageKind::Error);
        return;
    }
    // Without the right to the program the steps below still run and fill the form, but the guard
    // stays armed and ends the session when this method returns.
    if (hasProgramRight)
        refusal.dismiss();

    LlenarEmpresas(companies, splitCommaText(login.at(reply::CompanyNames).toText()));
    // InicializarQbe runs the company change handler, so the choice of a company has to come
    // before it.
    SeleccionarEmpresa();
    AsignarFormatoFecha(login.at(reply::DateFormat).toText());
    InicializarQbe();
    PrepararMenus();
    ActualizarGlifoNotas();
    // MostrarInfoConexion picks its colour by gBoTraza, which is set here.
    takeServerFacts(login);
    MostrarInfoConexion(gStMotor, login.at(reply::DatabaseName).toText(),
                        login.at(reply::DatabaseServer).toText());
}

void TfrmFormaReporte::DecorarComponentes()
{
    const Decoration decorations[] = {
        {TVPField::staticMetaObject, "VPFIELD", true},
        {TVNotas::staticMetaObject, "NOTAS", true},
        {TVsFecha::staticMetaObject, "Fecha", false},
        {TVPQuery::staticMetaObject, "VPQUERY", true},
        {TVsDivPol::staticMetaObject, "VsDivPol", false},
        {TVsHora::staticMetaObject, "VsHora", false},
        {TVSDBQbe::staticMetaObject, "QBE", true},
        {TVNivel::staticMetaObject, "VNivel", false},
    };
    for (GlyphButton* button : findChildren<GlyphButton*>()) {
        for (const auto& [componentClass, bitmap, hover] : decorations) {
            // The cast accepts subclasses too, and the loop does not stop at a match: if a button
            // fits several rows, the last picture stays. NotasVelmar is left out because
            // ActualizarGlifoNotas chooses its picture.
            if (!componentClass.cast(button) || button == NotasVelmar || button == DBQbe1)
                continue;
            button->setGlyph(loadBitmap(bitmap), 2);
            button->setFixedSize(28, 28);
            if (hover)
                bindHover(button);
        }
    }

    for (TVNavegador* navigator : findChildren<TVNavegador*>()) {
        navigator->setFixedHeight(28);
        // Hints that a navigator already has are kept.
        if (navigator->hints().isEmpty())
            navigator->useStandardHints();
        for (TNavButton* button : navigator->findChildren<TNavButton*>())
            bindHover(button);
    }
}

void TfrmFormaReporte::AsignarEventosAplicacion()
{
    // Both handlers hold a pointer to this form, so they must not be called once it is gone.
    application().setHintHandler(ApplicationEvents,
                                 [this](QObject* sender) { MostrarAyuda(sender); });
    application().setExceptionHandler(
        ApplicationEvents,
        [this](QObject* sender, const std::exception* failure) { AppException(sender, failure); });
}

void TfrmFormaReporte::AsignarServidor()
{
    for (ServerButton* button : findChildren<ServerButton*>())
        button->SetServidor(DCOMCnction);
    for (TVPQuery* query : findChildren<TVPQuery*>()) {
        query->program = gStCodProg;
        query->user = gStUsuario;
    }
    for (TVNotas* notes : findChildren<TVNotas*>()) {
        notes->user = gStUsuario;
        notes->formName = objectName();
        notes->setToolTip("Notas " + application().title);
    }
}

void TfrmFormaReporte::AsignarFormatoFecha(const QString& Formato)
{
    // The text must be read before the format changes. For example, 03/04/2020 written day first
    // is 3 April; it has to be understood as such before a month-first format takes over, and is
    // then written again as 04/03/2020.
    const std::optional<DateTime> aboutDate = tryParseDateTime(gStAcercaFecha);
    setShortDateFormat(Formato);
    application().followsRegionalSettings = false;
    DBQbe1->dateFormat = Formato;
    // A text that is no date, or that gives the null date, stays as it is.
    if (aboutDate && *aboutDate != DateTime())
        gStAcercaFecha = dateTimeToText(*aboutDate);

    // findChildren looks below a component but not at the component itself, so that is tested
    // separately.
    for (QObject* component : application().components()) {
        if (auto* selection = qobject_cast<TVSDBQbe*>(component))
            selection->dateFormat = Formato;
        for (TVSDBQbe* selection : component->findChildren<TVSDBQbe*>())
            selection->dateFormat = Formato;
    }
}

void TfrmFormaReporte::InicializarQbe()
{
    DBQbe1->Inicializar(gBoAdministrador);
    // The handler is called directly, so that its work is done before ConfigurarGrilla opens the
    // rows.
    cmbEmpresaChange(cmbEmpresa);
    ConfigurarGrilla();
}

void TfrmFormaReporte::ConfigurarGrilla()
{
    if (DataSet* rows = DtsFrm->dataSet())
        rows->open();
    if (gBoAdministrador) {
        for (const char* field : auditFields)
            DBGFrm->addColumn(field);
    }
    application().setCursor(ScreenCursor::Default);
}

void TfrmFormaReporte::PrepararMenus()
{
    // If the picture cannot be loaded, cursor 5 is left alone and not replaced by an empty one.
    if (const QPixmap help(":/cursors/AYUDA.svg"); !help.isNull())
        application().cursors.insert(5, QCursor(help));
    application().setCursor(ScreenCursor::Default);
    pnlPrograma->setText(gStCodProg);

    // The name is the key: an item that the form already has under that name is kept, so running
    // this twice adds no duplicates. New items get the form as parent, which is what lets
    // findChild see them.
    const auto addItem = [this](const char* name, const QString& caption, QKeyCombination shortcut,
                                void (TfrmFormaReporte::*handler)(QObject*)) {
        if (findChild<QAction*>(name))
            return;
        auto* item = named<QAction>(name, caption, this);
        item->setShortcut(shortcut);
        bindEvent(item, &QAction::triggered, this, handler);
        Exportar1->addAction(item);
    };
    addItem("MnAdmonTareas", "Administrador de Tareas", Qt::ALT | Qt::Key_Q,
            &TfrmFormaReporte::MostrarAdmonTareas);
    addItem("MnQBE", "QBE", Qt::CTRL | Qt::Key_Q, &TfrmFormaReporte::ActivarQBE);
}

void TfrmFormaReporte::takeServerFacts(const Value& login)
{
    gStSvrVersion = login.at(reply::ServerVersion).toText();
    gStSvrDate = login.at(reply::ServerDate).toText();
    // Position 14 exists only in a reply of at least 15 values. With 14 values the thread count
    // keeps what it had.
    if (login.toArray().size() > reply::ThreadCount)
        gSmCantHilos = login.at(reply::ThreadCount).toSmallInt();
    // Zero, whether sent or left from before, becomes one.
    if (gSmCantHilos == 0)
        gSmCantHilos = 1;
    if (login.toArray().size() > reply::Tracing)
        gBoTraza = login.at(reply::Tracing).toBool();
}

void TfrmFormaReporte::MostrarInfoConexion(const QString& Motor, const QString& Base,
                                           const QString& Servidor)
{
    // For ORA the database name is shown as the server and the base stays blank: base X on server
    // Y reads as server X. Other engines show both.
    const bool baseIsServer = Motor == "ORA";
    QString caption = "    Motor :" + Motor + "  Base : " + (baseIsServer ? QString() : Base) +
                      "  Servidor : " + (baseIsServer ? Base : Servidor) +
                      "     Protocolo: " + gStProtocolo;
    // Tracing outranks the engine's colour.
    pnlMotor->setColor(gBoTraza ? traceYellow : engineColor(Motor));
    // A single ampersand in a menu caption marks a shortcut letter, so A&B is set as A&&B to be
    // shown as A&B.
    InfoBde->setText(caption.replace('&', "&&"));
    fitMenuBar();
}

} // namespace frame
