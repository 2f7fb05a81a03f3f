/*
 * Opens a session for an address that names one of two known server objects, and refuses any other
 * with an exception; an interceptor, if set, wraps the finished session.
 */
#include "velmar/server/AppServer.h"

#include "platform/data/Exception.h"
#include "velmar/server/ServerObjects.h"
#include "velmar/server/Session.h"

namespace velmar {
namespace {

Interceptor currentInterceptor;

} // namespace

std::unique_ptr<AppServer> connectToServer(const ServerAddress& address)
{
    const auto names = [&](QStringView classId, QStringView objectName, QStringView token) {
        return address.classId == classId && address.objectName == objectName &&
               address.token == token;
    };

    auto session = std::make_unique<Session>();
    // Only the remote object is attached to the computer in the address.
    if (names(objects::remoteClassId, objects::remoteName, {})) {
        session->attach(address.computer);
    } else if (!names(objects::localClassId, objects::localName, objects::localToken)) {
        throw platform::Exception(
            QString("El objeto de servidor \"%1\" no está registrado.").arg(address.objectName));
    }
    // The interceptor takes ownership of a session that is already attached, so it can see
    // requests but not the attaching.
    if (currentInterceptor)
        return currentInterceptor(std::move(session));
    return session;
}

void setInterceptor(Interceptor interceptor)
{
    currentInterceptor = std::move(interceptor);
}

} // namespace velmar
