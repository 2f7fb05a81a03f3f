#pragma once

#include "platform/data/Field.h"
#include "platform/data/Parameters.h"

#include <functional>
#include <memory>
#include <span>

namespace velmar {

/// Takes the answer to a query as it arrives, so that it is never in memory twice.
class RowSink {
public:
    virtual ~RowSink() = default;

    /// Called once, before any row.
    virtual void begin(const std::vector<platform::Field>& columns) = 0;
    /// A value that is stored as something else than its column's type comes as it is stored.
    virtual void addRow(std::span<const platform::Value> values) = 0;
};

/// One client's session with the application server. Every failure is thrown.
class AppServer {
public:
    virtual ~AppServer() = default;

    /// Calls a method by name. The method may write into its arguments.
    virtual platform::Value invoke(const QString& method, platform::Value::Array& arguments) = 0;
    /// Asks a provider for rows. `sql` is ignored by a provider that has a query of its own.
    virtual void query(const QString& provider, const QString& sql,
                       const platform::Parameters& parameters, RowSink& sink) = 0;
    /// A hint, and no request: queries will follow each other without a pause until it is
    /// withdrawn.
    virtual void expectBurst(bool expected) noexcept = 0;
};

struct ServerAddress {
    /// A server name of the settings; unused by a local object.
    QString computer;
    QString classId;
    QString objectName;
    QString token;
};

/// Starts a session with the server object at this address. The server runs in this process.
std::unique_ptr<AppServer> connectToServer(const ServerAddress& address);

/// Puts something between every later session and its client, to count, record or fail requests.
/// An empty function removes it.
using Interceptor = std::function<std::unique_ptr<AppServer>(std::unique_ptr<AppServer>)>;
void setInterceptor(Interceptor interceptor);

} // namespace velmar
