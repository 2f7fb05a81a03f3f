#pragma once

#include <QString>

namespace platform {

/// The handle of a shared library. It is a plain value: the library stays until unload() is called.
class Library {
public:
    /// No library.
    Library() = default;

    /// Loads the file at this path. The handle is empty when that fails.
    static Library load(const QString& path);
    /// Loads "X.dll" as "X.so" from the folder of the program or library that holds `neighbour`, a
    /// static object of the caller. No other folder is searched, least of all the current one.
    static Library loadBeside(const void* neighbour, const QString& windowsName);
    /// Why the last load failed.
    static QString lastError();

    explicit operator bool() const { return m_handle != nullptr; }

    /// Null when the library has no such function, or the handle is empty.
    template <class Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(address(name));
    }

    void unload();

private:
    void* address(const char* name) const;

    void* m_handle = nullptr;
};

} // namespace platform
