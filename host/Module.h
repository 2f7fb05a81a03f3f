#pragma once

#include "platform/os/Library.h"

#include <array>

class QWidget;

namespace host {

/// Who starts a module, and on which data.
struct Login {
    /// A SQLite path or a PostgreSQL address.
    QString database;
    QString credential;
    QString user = "ADMIN";
    int company = 1;
    QString protocol = "DCOM";
};

/// The nine arguments of the start export.
using StartTexts = std::array<QString, 9>;

/// The texts for a login. Gives the database a server name if the settings have none for it.
StartTexts startTextsFor(const Login& login);

/// Marks the next start as coming from the menu.
void stampLaunchValue();

/// The report module, loaded and used through its exports alone.
class Module {
public:
    /// Throws when the file is no such module.
    explicit Module(const QString& path = defaultPath());
    /// Releases the module and unloads it.
    ~Module();
    Q_DISABLE_COPY_MOVE(Module)

    /// Beside the running program.
    static QString defaultPath();

    /// Stamps the launch value and starts the module. Returns its window, which stays its own.
    QWidget& start(const Login& login);
    void limitSize(int height, int width);
    void release();

    const platform::Library& library() const { return m_library; }

private:
    platform::Library m_library;
};

} // namespace host
