#pragma once

#include "velmar/server/AppServer.h"

#include <QObject>

namespace velmar {

/// A form's connection to the application server, and the remote server of its data sets.
class SDCOMConnection : public QObject {
    Q_OBJECT

public:
    /// Tells the server, while it lives, that many small queries follow each other. Nothing may
    /// wait for the user meanwhile.
    class Burst {
    public:
        explicit Burst(SDCOMConnection* connection) : m_connection(connection) { tell(true); }
        ~Burst() { tell(false); }
        Q_DISABLE_COPY_MOVE(Burst)

    private:
        void tell(bool expected) const;

        SDCOMConnection* m_connection;
    };

    SDCOMConnection(QObject* owner, const QString& name);

    /// Read by open().
    ServerAddress address;

    void open();
    /// Ends the session, and with it the login.
    void close() { m_server.reset(); }

    /// Throws while the connection is closed. It is never opened behind the caller's back, since a
    /// new session has no login.
    AppServer& server();
    /// Calls a method and returns the arguments as the method left them.
    platform::Value::Array call(const QString& method, platform::Value::Array arguments);

private:
    std::unique_ptr<AppServer> m_server;
};

} // namespace velmar
