/*
 * Holds the message as UTF-8 bytes, so what() can return a pointer without allocating.
 */
#include "platform/data/Exception.h"

namespace platform {

Exception::Exception(const QString& message) : m_utf8(message.toUtf8()) {}

const char* Exception::what() const noexcept
{
    return m_utf8.constData();
}

} // namespace platform
