/*
 * Shows a modal form filled from the current setup and builds a new PageSetup from the answers.
 * The paper list holds upright sizes and orientation is a field of its own, so a landscape paper
 * is turned upright on the way in and turned back on the way out.
 */
#include "platform/bands/preview/PageSetupDialog.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

using namespace platform;

namespace bands {

std::optional<PageSetup> askPageSetup(const PageSetup& current)
{
    Dialog dialog(frontWindow(), "pageSetup");
    dialog.setWindowTitle("Configurar página");
    auto* form = new QFormLayout(&dialog);

    // A square paper counts as upright; 279 × 216 is offered as 216 × 279 with "Horizontal"
    // chosen.
    const bool landscape = current.paper.width() > current.paper.height();
    const QSizeF upright = landscape ? current.paper.transposed() : current.paper;
    auto* paper = named<QComboBox>("paper");
    const auto offer = [&](const char* name, QSizeF size) {
        // The size is the item's data and its key, so no size is listed twice.
        if (paper->findData(size) < 0)
            paper->addItem(
                QString("%1 (%2 × %3 mm)").arg(name).arg(size.width()).arg(size.height()), size);
    };
    offer("Carta", {216, 279});
    offer("Oficio", {216, 330});
    offer("Legal", {216, 356});
    offer("A4", {210, 297});
    // Comes last, so the report's paper gets an entry of its own only if no named size equals it.
    // The search for `upright` below therefore finds an entry.
    offer("Del reporte", upright);
    paper->setCurrentIndex(paper->findData(upright));
    form->addRow("&Papel:", paper);

    auto* orientation = named<QComboBox>("orientation");
    orientation->addItems({"Vertical", "Horizontal"});
    orientation->setCurrentIndex(landscape ? 1 : 0);
    form->addRow("&Orientación:", orientation);

    const auto margin = [&](const char* name, const char* label, double value) {
        auto* box = named<QDoubleSpinBox>(name);
        // The box holds its value to this range: a margin of 70 comes back as 60.
        box->setRange(0, 60);
        box->setDecimals(1);
        box->setSuffix(" mm");
        box->setValue(value);
        form->addRow(label, box);
        return box;
    };
    const auto* left = margin("left", "Margen &izquierdo:", current.margins.left());
    const auto* right = margin("right", "Margen &derecho:", current.margins.right());
    const auto* top = margin("top", "Margen &superior:", current.margins.top());
    const auto* bottom = margin("bottom", "Margen i&nferior:", current.margins.bottom());
    form->addRow(dialog.createButtons());

    if (!dialog.showModal())
        return std::nullopt;
    const QSizeF size = paper->currentData().toSizeF();
    // QMarginsF takes left, top, right, bottom, which is not the order of the form.
    return PageSetup{orientation->currentIndex() == 1 ? size.transposed() : size,
                     {left->value(), top->value(), right->value(), bottom->value()}};
}

} // namespace bands
