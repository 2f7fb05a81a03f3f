#pragma once

#include "platform/data/Value.h"

#include <QLabel>

namespace velmar {

/// Turns labels into links to the programs that maintain what they name.
class TVInfoAyuda : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// `programs` is an array of paths, one for each label. A label without one is a plain label.
    void AsignarEventosMouseDown(const QList<QLabel*>& labels, const platform::Value& programs);
    /// Records under which names this form and the other program know the label's column.
    void CrearLlavesInformacion(const QString& column, const QString& programColumn, QLabel* label);
};

} // namespace velmar
