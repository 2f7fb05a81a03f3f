#pragma once

#include "platform/data/Name.h"
#include "platform/ui/Color.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

class QButtonGroup;

namespace platform {

class DataSource;

/// Creates a control under its name in the code, by which tools and tests find it.
template <class Control, class... Arguments>
Control* named(const char* name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// One of the pictures in the folder "icons".
QIcon standardIcon(const QString& name);

/// A line edit whose typed characters can be watched and discarded. Pasted text is not typed.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    /// Runs before the character takes effect. A null character is discarded.
    std::function<void(QChar& key)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool passes(QChar key);
};

/// Radio buttons side by side in a titled box.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items);

    /// -1 while no item is selected.
    int itemIndex() const;
    void setItemIndex(int index);
    QList<QAbstractButton*> buttons() const;

signals:
    /// By the user or by the program, but only when the selection really changes.
    void itemSelected();

private:
    QButtonGroup* m_buttons;
};

/// A sunken, coloured field of a status bar. Its text is never read as markup.
class Panel : public QLabel {
    Q_OBJECT

public:
    explicit Panel(const QString& caption = {});

    Color color() const { return m_color; }
    void setColor(Color color);

private:
    Color m_color = clBtnFace;
};

/// Shows a field of the current row.
class DataLabel : public QLabel {
    Q_OBJECT

public:
    DataLabel(DataSource* source, const Name& field);
};

/// A button with a picture, whose click a component can extend with work of its own.
class GlyphButton : public QPushButton {
    Q_OBJECT

public:
    explicit GlyphButton(const QString& caption = {});

    std::function<void()> onClick;

    /// `bitmap` holds `glyphs` pictures side by side: the normal one, then the disabled one.
    void setGlyph(const QPixmap& bitmap, int glyphs);
    /// Does what a click does, also while the button is disabled. Failures pass to the caller.
    virtual void performClick();
};

/// The mouse handlers of any control. Assigning one replaces the one before.
class MouseEvents : public QObject {
    Q_OBJECT

public:
    static MouseEvents& of(QWidget* control);

    std::function<void(QObject* sender)> onEnter;
    std::function<void(QObject* sender)> onLeave;
    std::function<void(QObject* sender)> onClick;

protected:
    bool eventFilter(QObject* control, QEvent* event) override;

private:
    explicit MouseEvents(QWidget* control);
};

} // namespace platform
