#include "velmar/Libraries.h"

#include "platform/os/WideText.h"
#include "platform/ui/Messages.h"

#include <QMap>

using namespace platform;

void PGnMostrarError(WindowHandle, const char16_t* title, const char16_t* category, int,
                     const std::exception* failure)
{
    // The box goes over whichever window is in front, which may be a dialog of the given one.
    const QMap<QString, QString> headings{
        {"R", "Recursos insuficientes"},
        {"D", "Error de base de datos"},
        {"C", "Error de conversión"},
    };
    showMessage(failureText(failure), MessageKind::Error,
                headings.value(fromWide(category), "Error") + " - " + fromWide(title));
}
