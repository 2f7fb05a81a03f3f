#pragma once

#include "velmar/core/Components.h"

namespace velmar {

/// The button behind which a user keeps notes on a form. The server stores them.
class TVNotas : public ServerButton {
    Q_OBJECT

public:
    QString TituloForma;
    QString user;
    QString formName;

    bool ExistenNotas() const;
    /// Lets the user read and change the notes, then runs onClick.
    void performClick() override;

private:
    SDCOMConnection& connection() const;
    QString readNotes() const;
};

} // namespace velmar
