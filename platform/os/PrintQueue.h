#pragma once

#include <QMap>
#include <QString>

namespace platform {

/// The options of a print job by their names in CUPS, such as "media" and "copies".
using PrintOptions = QMap<QString, QString>;

/// Hands a PDF file to a queue of CUPS. Throws with the reason unless the queue has taken it whole.
void sendToPrintQueue(const QString& queue, const QString& pdf, const QString& title,
                      const PrintOptions& options);

} // namespace platform
