#pragma once

#include "platform/os/Home.h"
#include "platform/os/IniFile.h"

namespace platform {

/// One key of the current user's registry, which is the file "registry.ini" in the home folder.
class RegistryKey {
public:
    explicit RegistryKey(QString name) : m_name(std::move(name)) {}

    bool exists() const { return m_file.hasSection(m_name); }
    /// Empty when the value is missing.
    QString read(const QString& valueName) const { return m_file.value(m_name, valueName); }

    /// Creates the key if need be.
    void write(const QString& valueName, const QString& text)
    {
        m_file.setValue(m_name, valueName, text);
        m_file.save();
    }

private:
    QString m_name;
    IniFile m_file{homePath("registry.ini")};
};

} // namespace platform
