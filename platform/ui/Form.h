#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QKeyEvent;

namespace platform {

/// Identifies a window across a library's boundary; QWidget::find gives the window back. Embedding
/// a window changes its handle.
using WindowHandle = quint32;

/// Brings back a minimised window of this process and gives it the keyboard focus.
void restoreAndFocus(WindowHandle handle);

/// Arial, 8 points.
QFont formFont();

/// The character that a key types: 9 for Tab with or without Shift, null for keys that type none.
QChar typedCharacter(const QKeyEvent& event);

/// A window without a border, made for a host to embed. Application::createForm makes and shows it.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(const QString& name);
    ~Form() override;

    std::function<void()> onCreate;
    /// Runs before the first show and before every show after a hide. Being embedded, minimised or
    /// restored is neither.
    std::function<void()> onShow;
    std::function<void()> onClose;
    /// Sees every character before the focused control does. A null character is swallowed.
    std::function<void(QChar& key)> onKeyPress;

    WindowHandle handle() { return WindowHandle(winId()); }
    /// The button that Enter presses.
    void setDefaultButton(QAbstractButton* button);
    /// Zero or less sets no limit.
    void limitHeight(qint64 pixels);
    void limitWidth(qint64 pixels);

    /// The control that has the focus within this form, or would have it if its window were active.
    QWidget* activeControl() const;
    /// Within onKeyPress: whether Shift is down.
    bool isShiftHeld() const { return m_shiftHeld; }
    enum class Direction { Forwards, Backwards };
    /// Focuses the next tab stop of this form, wrapping round at its end.
    void focusNextControl(Direction direction);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Application;
    void finishCreation();
    void raiseEvent(const std::function<void()>& handler);
    bool isTabStop(const QWidget* control) const;

    QPointer<QAbstractButton> m_defaultButton;
    /// Whether onShow has run since the last real hide.
    bool m_announced = false;
    bool m_announcedBeforeHide = false;
    bool m_shiftHeld = false;
};

} // namespace platform
