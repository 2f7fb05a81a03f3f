#pragma once

#include <QStringList>

namespace platform {

// Each of these is empty when the system cannot tell.

/// The system account that runs this process.
QString systemUserName();
QString computerName();
/// What the computer's name resolves to, dotted, in the resolver's order.
QStringList ipv4Addresses();

} // namespace platform
