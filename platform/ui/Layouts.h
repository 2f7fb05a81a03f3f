#pragma once

#include <QBoxLayout>

#include <variant>

namespace platform {

/// Empty room that grows.
inline constexpr struct Stretch {
} stretch;

/// One place in a row or column, and its share of the spare room.
struct LayoutItem {
    LayoutItem(QWidget* control, int roomShare = 0) : content(control), share(roomShare) {}
    LayoutItem(QLayout* layout, int roomShare = 0) : content(layout), share(roomShare) {}
    LayoutItem(Stretch) : content(stretch), share(1) {}

    std::variant<QWidget*, QLayout*, Stretch> content;
    int share;
};

// Layouts that read like the window they make: column({row({label, {edit, 1}}), buttons}).
QBoxLayout* row(std::initializer_list<LayoutItem> items, int spacing = 6);
QBoxLayout* column(std::initializer_list<LayoutItem> items, int spacing = 6);

/// A control under its label, with a button at its right if it has one.
QBoxLayout* labelled(QWidget* label, QWidget* control, QWidget* button = nullptr);

/// Gives a container its layout and the margins round it, and returns the container.
QWidget* fill(QWidget* container, QLayout* layout, const QMargins& margins = {});

} // namespace platform
