#pragma once

#include <QObject>

namespace platform {

/// A container for components that have no window: data sets, reports and exports.
class TDataModule : public QObject {
public:
    explicit TDataModule(const QString& name) { setObjectName(name); }
};

} // namespace platform
