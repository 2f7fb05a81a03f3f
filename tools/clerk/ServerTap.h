#pragma once

#include "velmar/server/AppServer.h"

namespace clerk {

/// Sees every request of the sessions that are opened while it lives. It must outlive them.
class ServerTap {
public:
    struct Request {
        /// The method or the provider.
        const QString& name;
        /// Null for a method.
        const QString* sql = nullptr;
        const platform::Parameters* parameters = nullptr;
    };

    ServerTap();
    ~ServerTap();
    Q_DISABLE_COPY_MOVE(ServerTap)

    /// Runs before the server gets a request. When it throws, the request fails.
    std::function<void(const Request&)> onRequest;
    /// May change what a method has answered.
    std::function<void(const QString& method, platform::Value::Array& arguments)> onAnswer;
};

} // namespace clerk
