#pragma once

#include "platform/ui/Dialog.h"

#include <QPointer>

class QFormLayout;

namespace velmar {

/// The about box.
class TFrmGnAcerc : public platform::Dialog {
    Q_OBJECT

public:
    explicit TFrmGnAcerc(QWidget* owner);

    /// Fills the box. Call it once.
    void PGn_Acercade(const QString& title, const QString& program, const QString& programDate,
                      const QString& programVersion, const QString& serverDate,
                      const QString& serverVersion);

private:
    QFormLayout* m_facts;
};

/// The about box while there is one.
extern QPointer<TFrmGnAcerc> FrmGnAcerc;

} // namespace velmar
