/*
 * Loads the report module and drives it through its exported functions. The constructor checks
 * that the exports are there, start stamps the launch value and passes the login as nine texts,
 * and the destructor releases the module before unloading it.
 */
#include "host/Module.h"

#include "platform/data/DateTime.h"
#include "platform/data/Exception.h"
#include "platform/os/WideText.h"
#include "report/CNmRdepq.h"
#include "velmar/Libraries.h"
#include "velmar/server/ServerSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QUuid>
#include <QWidget>

using namespace platform;

namespace host {

// The order of the texts must match the parameters of VmxLoadDllW, since start passes them on by
// position. Company 1 is sent as 1C.
StartTexts startTextsFor(const Login& login)
{
    const QDate installed = QFileInfo(Module::defaultPath()).lastModified().date();
    // The user type is a mere claim: the server answers with the true one.
    return {QString(),
            login.protocol,
            "velmar-menu",
            velmar::ServerSettings::nameFor(velmar::DatabaseLocation(login.database)),
            login.user,
            login.credential,
            QString::number(login.company) + 'C',
            QString(),
            VELMAR_VERSION ";" + dateToText(DateTime(installed))};
}

void stampLaunchValue()
{
    const Library library = Library::load(QCoreApplication::applicationDirPath() + "/VmxParams.so");
    auto* set = library.function<decltype(SetParams)>("SetParams");
    if (!set)
        throw Exception("No se pudo cargar VmxParams.dll: " + Library::lastError());
    set(asWide(QUuid::createUuid().toString()));
}

Module::Module(const QString& path) : m_library(Library::load(path))
{
    // limitSize and release call their exports without a test, and can do so because a library
    // that lacks one is refused here.
    for (const char* name : {"VmxLoadDllW", "CambiarTamano", "VmxUnLoadDll"}) {
        if (m_library.function<void()>(name))
            continue;
        // The reason is read before unload, which could replace the last error. The unloading is
        // done by hand because a destructor does not run when its constructor throws.
        const QString reason = Library::lastError();
        m_library.unload();
        throw Exception(QString("No se pudo cargar el módulo %1: %2").arg(path, reason));
    }
}

Module::~Module()
{
    // The module's code must still be loaded while its own release function runs.
    release();
    m_library.unload();
}

QString Module::defaultPath()
{
    return QCoreApplication::applicationDirPath() + "/CNmRdepq.mvdl";
}

QWidget& Module::start(const Login& login)
{
    // The stamp has to be in place before the module is started.
    stampLaunchValue();
    const StartTexts texts = startTextsFor(login);
    auto* load = m_library.function<decltype(VmxLoadDllW)>("VmxLoadDllW");
    // apply spreads the array over the nine parameters. The module returns a window identifier,
    // and find gives null if no widget in this process has it.
    QWidget* window = QWidget::find(
        std::apply([&](const auto&... text) { return load(asWide(text)...); }, texts));
    if (!window)
        throw Exception("El módulo no entregó su ventana.");
    return *window;
}

void Module::limitSize(int height, int width)
{
    // Height comes first here, unlike in QSize.
    m_library.function<decltype(CambiarTamano)>("CambiarTamano")(height, width);
}

void Module::release()
{
    m_library.function<decltype(VmxUnLoadDll)>("VmxUnLoadDll")();
}

} // namespace host
