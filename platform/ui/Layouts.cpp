/*
 * Builds Qt box layouts from nested lists of widgets, inner layouts and stretches. A layout made
 * here has no owner until it is put into an outer one or handed to fill, whose container then
 * becomes the parent of the widgets in it.
 */
#include "platform/ui/Layouts.h"

#include <QWidget>

namespace platform {
namespace {

QBoxLayout* box(QBoxLayout::Direction direction, std::initializer_list<LayoutItem> items,
                int spacing)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(spacing);
    for (const LayoutItem& item : items) {
        if (const auto* control = std::get_if<QWidget*>(&item.content))
            layout->addWidget(*control, item.share);
        else if (const auto* inner = std::get_if<QLayout*>(&item.content))
            layout->addLayout(*inner, item.share);
        else
            layout->addStretch(item.share);
    }
    return layout;
}

} // namespace

QBoxLayout* row(std::initializer_list<LayoutItem> items, int spacing)
{
    return box(QBoxLayout::LeftToRight, items, spacing);
}

QBoxLayout* column(std::initializer_list<LayoutItem> items, int spacing)
{
    return box(QBoxLayout::TopToBottom, items, spacing);
}

QBoxLayout* labelled(QWidget* label, QWidget* control, QWidget* button)
{
    constexpr int buttonHeight = 28; // Rows with and without a button then line up.
    QBoxLayout* line = row({{control, 1}}, 2);
    // In a horizontal box a strut is a minimum height, so it holds even when no button is added.
    line->addStrut(buttonHeight);
    if (button)
        line->addWidget(button);
    return column({label, line}, 0);
}

QWidget* fill(QWidget* container, QLayout* layout, const QMargins& margins)
{
    // Replaces the margins that the style would supply, by default with none.
    layout->setContentsMargins(margins);
    container->setLayout(layout);
    return container;
}

} // namespace platform
