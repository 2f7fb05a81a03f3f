/*
 * Gives an embeddable window its life cycle and its keyboard handling. A key press meets the
 * filter on the application first, where onKeyPress can swallow it; if the focused control then
 * ignores it, it climbs to keyPressEvent, where Enter clicks a button. Two flags shared by
 * setVisible and event decide whether a show is a new one that runs onShow.
 */
#include "platform/ui/Form.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {
namespace {

int sizeLimit(qint64 pixels)
{
    // QWIDGETSIZE_MAX is Qt's value for no limit. The test is made in 64 bits, so 5000000000
    // becomes no limit instead of wrapping round in an int.
    return pixels > 0 && pixels < QWIDGETSIZE_MAX ? int(pixels) : QWIDGETSIZE_MAX;
}

} // namespace

void restoreAndFocus(WindowHandle handle)
{
    if (QWidget* control = QWidget::find(handle)) {
        control->window()->showNormal();
        control->activateWindow();
        control->setFocus();
    }
}

QFont formFont()
{
    return {"Liberation Sans", 8};
}

QChar typedCharacter(const QKeyEvent& event)
{
    // Qt reports Shift+Tab as a key of its own, Backtab. With Ctrl neither counts as typed.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        return event.modifiers() & Qt::ControlModifier ? QChar() : QChar('\t');
    return event.text().isEmpty() || event.key() == Qt::Key_Delete ? QChar() : event.text().front();
}

Form::Form(const QString& name) : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setObjectName(name);
    setFont(formFont());
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The filter sees the events of all objects in the application's thread, so eventFilter has to
    // sort out its own.
    qApp->installEventFilter(this);
}

Form::~Form()
{
    unbindControls(*this);
}

void Form::finishCreation()
{
    // Must precede show(), which runs onShow by way of setVisible.
    raiseEvent(onCreate);
    show();
}

void Form::raiseEvent(const std::function<void()>& handler)
{
    if (handler)
        application().guard(this, handler);
}

void Form::setDefaultButton(QAbstractButton* button)
{
    m_defaultButton = button;
}

void Form::limitHeight(qint64 pixels)
{
    setMaximumHeight(sizeLimit(pixels));
}

void Form::limitWidth(qint64 pixels)
{
    setMaximumWidth(sizeLimit(pixels));
}

QWidget* Form::activeControl() const
{
    return focusWidget();
}

void Form::focusNextControl(Direction direction)
{
    const bool forwards = direction == Direction::Forwards;
    QWidget* const start = activeControl() ? activeControl() : this;
    QWidget* control = start;
    // The focus chain is a ring through the whole window, including controls outside this form,
    // which isTabStop rejects. Coming back to the start means there is no other stop, and the
    // focus stays.
    do {
        control = forwards ? control->nextInFocusChain() : control->previousInFocusChain();
    } while (control != start && !isTabStop(control));
    if (control != start)
        control->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Form::isTabStop(const QWidget* control) const
{
    // A group of radio buttons is one stop, at its checked button.
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button && button->group() && button->group()->checkedButton() && !button->isChecked())
        return false;
    // A control with a focus proxy is passed over, because the proxy has its own place in the
    // chain.
    return isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) &&
           !control->focusProxy() && control->isEnabled() && control->isVisibleTo(this);
}

void Form::setVisible(bool visible)
{
    // When Qt hides the form for a new parent, the true flag is saved here and cleared; the
    // ParentChange event then restores it, and the next show does not run onShow again. After a
    // plain hide it stays false.
    if (!visible)
        m_announcedBeforeHide = std::exchange(m_announced, false);
    else if (!std::exchange(m_announced, true))
        raiseEvent(onShow);
    QWidget::setVisible(visible);
}

bool Form::event(QEvent* event)
{
    // Qt hides a widget to give it a new parent, and marks that hide as not asked for.
    if (event->type() == QEvent::ParentChange && !testAttribute(Qt::WA_WState_ExplicitShowHide))
        m_announced = m_announced || m_announcedBeforeHide;
    if (event->type() == QEvent::Close)
        raiseEvent(onClose);
    return QWidget::event(event);
}

bool Form::eventFilter(QObject* receiver, QEvent* event)
{
    // An ignored key press passes this filter again for each parent it climbs to. Accepting only
    // the active control as receiver makes onKeyPress run once per press.
    if (event->type() != QEvent::KeyPress || receiver != activeControl() || !onKeyPress)
        return false;

    const auto& press = *static_cast<QKeyEvent*>(event);
    QChar key = typedCharacter(press);
    if (key.isNull())
        return false;
    // Set before the handler runs, which may ask isShiftHeld().
    m_shiftHeld = (press.modifiers() & Qt::ShiftModifier) || press.key() == Qt::Key_Backtab;
    application().guard(this, [&] { onKeyPress(key); });
    return key.isNull();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // A focused push button comes before the default one. Other kinds of button, such as radio
    // buttons, leave Enter to the default button.
    QAbstractButton* button = qobject_cast<QPushButton*>(activeControl());
    if (!button)
        button = m_defaultButton;
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        button->click();
    else
        QWidget::keyPressEvent(event);
}

} // namespace platform
