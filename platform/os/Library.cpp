/*
 * Wraps the dynamic loader: loadBeside() turns the address of a caller's object into a folder and
 * a file name, and load() opens that file.
 */
#include "platform/os/Library.h"

#include <QCoreApplication>
#include <QDir>

#include <dlfcn.h>
#include <link.h>

namespace platform {
namespace {

QString folderHolding(const void* address)
{
    Dl_info info{};
    link_map* map = nullptr;
    dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP);
    // The loader gives the main program an empty name in its link map.
    if (!map || *map->l_name == '\0')
        return QCoreApplication::applicationDirPath();

    // The loader's own record, which a later change of the current folder cannot affect.
    std::array<char, PATH_MAX> folder{};
    dlinfo(map, RTLD_DI_ORIGIN, folder.data());
    return QFile::decodeName(folder.data());
}

} // namespace

Library Library::load(const QString& path)
{
    Library library;
    // An absolute path keeps dlopen() from searching the library folders, and RTLD_NOW makes
    // unresolved functions fail here instead of at their first call.
    library.m_handle = dlopen(QFile::encodeName(QFileInfo(path).absoluteFilePath()), RTLD_NOW);
    return library;
}

Library Library::loadBeside(const void* neighbour, const QString& windowsName)
{
    return load(folderHolding(neighbour) + '/' + QFileInfo(windowsName).completeBaseName() + ".so");
}

QString Library::lastError()
{
    return QString::fromLocal8Bit(dlerror());
}

void Library::unload()
{
    // The handle is cleared as it is closed, so a second call on this object does nothing.
    if (m_handle)
        dlclose(std::exchange(m_handle, nullptr));
}

void* Library::address(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

} // namespace platform
