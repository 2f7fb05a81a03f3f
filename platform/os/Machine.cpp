/*
 * Asks the system who runs the process and what the computer is called, and resolves that name to
 * its IPv4 addresses.
 */
#include "platform/os/Machine.h"

#include <QHostInfo>

#include <pwd.h>
#include <unistd.h>

namespace platform {

QString systemUserName()
{
    // The effective user counts, which can differ from the one who logged in.
    const passwd* account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

QString computerName()
{
    return QHostInfo::localHostName();
}

QStringList ipv4Addresses()
{
    QStringList addresses;
    for (const QHostAddress& address : QHostInfo::fromName(computerName()).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses += address.toString();
    }
    return addresses;
}

} // namespace platform
