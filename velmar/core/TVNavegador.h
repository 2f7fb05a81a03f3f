#pragma once

#include "platform/data/DataSource.h"

#include <QToolButton>

#include <array>

namespace velmar {

/// The hints of a navigator's twelve possible buttons, in their order.
inline constexpr std::array BtnHintOpcion{
    "Primer registro",   "Registro anterior", "Registro siguiente", "Último registro",
    "Insertar registro", "Borrar registro",   "Modificar registro", "Guardar cambios",
    "Cancelar cambios",  "Actualizar datos",  "Aplicar cambios",    "Descartar cambios"};

class TNavButton : public QToolButton {
    Q_OBJECT
};

/// The buttons first, prior, next and last on a data source.
class TVNavegador : public QWidget {
    Q_OBJECT

public:
    explicit TVNavegador(platform::DataSource* source);

    const QStringList& hints() const { return m_hints; }
    /// Gives the hints to the buttons, in order.
    void setHints(const QStringList& hints);
    void useStandardHints() { setHints({BtnHintOpcion.begin(), BtnHintOpcion.end()}); }

private:
    void updateButtons();

    QPointer<platform::DataSource> m_source;
    QList<TNavButton*> m_buttons;
    QStringList m_hints;
};

} // namespace velmar
