/*
 * Builds the about box in two steps: the constructor lays out the logo, an empty list of facts and
 * the button, and PGn_Acercade then appends the facts.
 */
#include "velmar/proc/TFrmGnAcerc.h"

#include "platform/ui/Application.h"
#include "platform/ui/Layouts.h"
#include "velmar/core/Brand.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

using namespace platform;

namespace velmar {

QPointer<TFrmGnAcerc> FrmGnAcerc;

TFrmGnAcerc::TFrmGnAcerc(QWidget* owner) : Dialog(owner, "FrmGnAcerc"), m_facts(new QFormLayout)
{
    setWindowTitle("Acerca de Velmar");
    m_facts->setLabelAlignment(Qt::AlignRight);
    auto* ok = new QPushButton("Aceptar");
    bindEvent(ok, &QPushButton::clicked, this, [this] { accept(); });
    fill(this, column({createLogo(), m_facts, row({new QLabel(makerCaption), stretch, ok})}, 14),
         {16, 16, 16, 12});
}

// Rows are only ever appended, so a second call would show each fact twice. All six parameters are
// strings and each date comes before its version: the compiler does not notice a swap.
void TFrmGnAcerc::PGn_Acercade(const QString& title, const QString& program,
                               const QString& programDate, const QString& programVersion,
                               const QString& serverDate, const QString& serverVersion)
{
    const auto addFact = [this](const char* name, const QString& text) {
        auto* value = new QLabel(text.left(120));
        // A QLabel otherwise guesses the format and would render a text that looks like HTML.
        value->setTextFormat(Qt::PlainText);
        m_facts->addRow(name, value);
    };
    addFact("Reporte:", title);
    addFact("Programa:", program);
    addFact("Versión:", programVersion);
    addFact("Fecha:", programDate);
    addFact("Versión del servidor:", serverVersion);
    addFact("Fecha del servidor:", serverDate);
}

} // namespace velmar
