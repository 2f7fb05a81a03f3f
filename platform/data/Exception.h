#pragma once

#include <QString>

#include <exception>

namespace platform {

/// A failure with a message for the user, in Spanish.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);

    const char* what() const noexcept override;

private:
    QByteArray m_utf8;
};

/// A text or value that cannot be read as the type asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// A failure of a database or of a data set.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

class EOutOfMemory : public Exception {
public:
    explicit EOutOfMemory(const QString& message = "Memoria insuficiente.") : Exception(message) {}
};

class EOutOfResources : public EOutOfMemory {
public:
    using EOutOfMemory::EOutOfMemory;
};

/// Ends the current operation without any message, as when the user cancels it.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operación cancelada.") {}
};

} // namespace platform
