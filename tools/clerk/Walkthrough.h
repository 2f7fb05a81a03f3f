#pragma once

#include "host/Module.h"

#include <QStringList>

#include <functional>

class QDialog;

namespace clerk {

struct Plan {
    host::Login login;
    QString pdf;
    /// Control names and values, set in this order.
    QList<std::pair<QString, QString>> settings{};
    /// Runs in the preview, after the export. Its time counts for no step.
    std::function<void(QDialog& preview)> inspectPreview{};
};

struct Outcome {
    struct Step {
        QString name;
        double seconds;
    };

    /// The message boxes that ended the walk; none when it came through.
    QStringList messages;
    /// The row-count label.
    QString rowCount;
    QList<Step> steps;
};

/// Loads and starts the module as the menu does, fills in the form, selects, previews, exports to
/// PDF and releases it. It stops after the first step that shows a message.
Outcome walkThrough(const Plan& plan);

} // namespace clerk
