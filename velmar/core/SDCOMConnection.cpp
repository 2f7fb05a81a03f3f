/*
 * Keeps the session with the application server. server and call need an earlier open and throw
 * without it, while a Burst on a missing or closed connection does nothing.
 */
#include "velmar/core/SDCOMConnection.h"

#include "platform/data/Exception.h"

using namespace platform;

namespace velmar {

void SDCOMConnection::Burst::tell(bool expected) const
{
    if (m_connection && m_connection->m_server)
        m_connection->m_server->expectBurst(expected);
}

SDCOMConnection::SDCOMConnection(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

void SDCOMConnection::open()
{
    // An open session is kept, so a changed address takes effect only after close.
    if (!m_server)
        m_server = connectToServer(address);
}

AppServer& SDCOMConnection::server()
{
    if (!m_server)
        throw Exception("No hay conexión con el servidor de aplicaciones.");
    return *m_server;
}

Value::Array SDCOMConnection::call(const QString& method, Value::Array arguments)
{
    server().invoke(method, arguments);
    return arguments;
}

} // namespace velmar
