/*
 * Puts a wrapper around the sessions that are opened while a ServerTap lives, so that its
 * callbacks run before and after the real session does its work. The constructor hands the
 * wrapping to setInterceptor and the destructor replaces it with an empty function. The wrapper
 * looks the callbacks up at each call, so they may be set or changed while a session is open.
 */
#include "tools/clerk/ServerTap.h"

using namespace platform;
using namespace velmar;

namespace clerk {
namespace {

class TappedSession : public AppServer {
public:
    TappedSession(std::unique_ptr<AppServer> session, const ServerTap& tap)
        : m_session(std::move(session)), m_tap(tap)
    {
    }

    Value invoke(const QString& method, Value::Array& arguments) override
    {
        if (m_tap.onRequest)
            m_tap.onRequest({method});
        Value result = m_session->invoke(method, arguments);
        // The callback gets the arguments, which the session may have filled in, but not the
        // result, which goes back to the caller as it came.
        if (m_tap.onAnswer)
            m_tap.onAnswer(method, arguments);
        return result;
    }

    void query(const QString& provider, const QString& sql, const Parameters& parameters,
               RowSink& sink) override
    {
        if (m_tap.onRequest)
            m_tap.onRequest({provider, &sql, &parameters});
        m_session->query(provider, sql, parameters, sink);
    }

    void expectBurst(bool expected) noexcept override { m_session->expectBurst(expected); }

private:
    std::unique_ptr<AppServer> m_session;
    const ServerTap& m_tap;
};

} // namespace

ServerTap::ServerTap()
{
    setInterceptor([this](std::unique_ptr<AppServer> session) {
        return std::make_unique<TappedSession>(std::move(session), *this);
    });
}

ServerTap::~ServerTap()
{
    setInterceptor({});
}

} // namespace clerk
