#include "frame/UPARAREP.h"

#include "frame/Resources.h"
#include "frame/Session.h"
#include "platform/data/Exception.h"
#include "platform/data/Numbers.h"
#include "platform/os/Machine.h"
#include "platform/os/Registry.h"
#include "platform/os/WideText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "velmar/Libraries.h"

using namespace platform;

namespace frame {
namespace {

constexpr int loginRefused = 1;
constexpr int loginNeedsLaunchCheck = 2;

bool usesRemoteModule()
{
    return gStProtocolo == "DCOM";
}

/// Splits the descriptor in gStPermisos into company code and user type.
void readDescriptor()
{
    // By this priority, not by which letter comes first.
    for (const QChar letter : {u'C', u'D', u'A'}) {
        const qsizetype index = gStPermisos.indexOf(letter);
        if (index < 0 || index >= std::numeric_limits<qint16>::max())
            continue;
        gSmPosTipo = qint16(index + 1);
        gStCodEmpr = gStPermisos.first(index);
        gStEmprInicial = gStCodEmpr;
        gStTipoUsua = letter;
        return;
    }
    throw Exception("Tipo de Usuario Invalido");
}

// The menu leaves a stamp in one of two places. Reading it removes it, so it serves for one start.

QString consumeLaunchValue()
{
    const Library library = loadProductLibrary("VmxParams.dll");
    auto* get = library.function<decltype(GetParams)>("GetParams");
    auto* set = library.function<decltype(SetParams)>("SetParams");
    if (!get || !set)
        return {};
    char16_t* value = nullptr;
    get(&value);
    set(u"");
    return takeWide(value);
}

QString consumeRegistryValue()
{
    RegistryKey key("CoSymUndoAsq");
    if (!key.exists())
        return {};
    const QString value = key.read("CusVerV");
    key.write("CusVerV", {});
    return value;
}

} // namespace

void TfrmFormaReporte::ConfigurarConexion()
{
    DCOMCnction->close();
    gStUsuarioWin = systemUserName();
    gStUsuario = gStUsuarioMenu;
    gStCredencial = gStCredencialMenu;
    gStCodEmpr.clear();
    if (!gStUsuario.isEmpty()) {
        pnlUsuario->setText(gStUsuarioWin + ":" + gStUsuario);
        NotasVelmar->user = gStUsuario;
    }
    if (!gStPermisos.isEmpty())
        readDescriptor();

    if (usesRemoteModule())
        DCOMCnction->address = {gStServidor, gStGuidRemoto, gStNombreRemoto, {}};
    else
        DCOMCnction->address = {{}, gStGuidLocal, gStNombreLocal, gStToken};
}

Value TfrmFormaReporte::logIn()
{
    DCOMCnction->open();
    if (!usesRemoteModule())
        DCOMCnction->call("Set_Appserver", {gStProtocolo, gStServidor});

    const Value::Array request{
        gStValorMenu, gStUsuario, gStCredencial, gStTipoUsua, parseInteger(gStCodEmpr),
        gStCodProg,   gStIpLocal, gStProtocolo};
    Value::Array arguments{request, Value::Array(), QString()};
    const int result = DCOMCnction->server().invoke("ProgramLogin", arguments).toInt();
    if (result == loginRefused)
        throw Exception("Error al iniciar sesión: " + arguments[2].toText());

    ObtenerNombreMaquina();
    const QString launchValue = consumeLaunchValue();
    const QString registryValue = consumeRegistryValue();
    if (result == loginNeedsLaunchCheck && launchValue.isEmpty() && registryValue.isEmpty())
        throw Exception("Este programa debe iniciarse desde el menú de Velmar.");
    return arguments[1];
}

bool TfrmFormaReporte::VerificarIngreso(const QString& Mensaje, bool Bloqueado, bool)
{
    if (gStUsuario.isEmpty()) {
        showMessage("Velmar\rNo Existe Usuario de Conexión a Velmar!!", MessageKind::Error);
        return false;
    }
    if (!Bloqueado)
        return true;

    try {
        showMessage("Velmar\r" + Mensaje, MessageKind::Error, NotasVelmar->TituloForma);
    } catch (const std::exception&) {
        showMessage("Velmar\rVerifique Permisos de Usuarios y Empresas. Bloqueado Acceso!",
                    MessageKind::Error, NotasVelmar->TituloForma);
    }
    return false;
}

bool TfrmFormaReporte::VerificarPermisos()
{
    const auto letterAt = [](int position) {
        return gStUsuario.isEmpty() || position < 1 ? QString() : gStPermisos.mid(position - 1, 1);
    };
    const QString type = letterAt(gSmPosTipo);
    gBoAdministrador = type == "A";
    if (type == "A" || type == "D" || (type == "C" && letterAt(gSmPosTipo + 5) == "S"))
        return true;

    showMessage("El usuario No Tiene Permisos Para Acceder Al programa");
    application().terminate();
    return false;
}

void TfrmFormaReporte::endSession()
{
    DCOMCnction->close();
    cmbEmpresa->clear();
    if (DataSet* rows = DtsFrm->dataSet())
        application().guard(this, [rows] { rows->close(); });
}

QStringList TfrmFormaReporte::ObtenerDireccionesIP()
{
    return ipv4Addresses();
}

void TfrmFormaReporte::ObtenerNombreMaquina()
{
    gWrTamano = 50;
    std::u16string buffer = computerName().left(gWrTamano - 1).toStdU16String();
    gStMachine = buffer.data();
    gStMaquina = fromWide(gStMachine);
    gStMachine = nullptr;
}

} // namespace frame
