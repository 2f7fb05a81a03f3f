#pragma once

#include <QCursor>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>

namespace platform {

enum class ScreenCursor { Default, Hourglass };

/// What a host and its modules share: the handlers of last resort, a few settings, and the forms
/// and data modules. There is one for the process; a QApplication must exist before its first use.
class Application : public QObject {
    Q_OBJECT

public:
    /// `failure` is null when what was thrown is no exception object.
    using ExceptionHandler = std::function<void(QObject* sender, const std::exception* failure)>;
    using HintHandler = std::function<void(QObject* sender)>;

    QString title;
    /// The code of the current company.
    int tag = 0;
    QString helpFile;
    /// The host's window, and the help topic that describes it.
    QPointer<QWidget> mainForm;
    int mainFormHelpContext = 0;
    /// Whether a change of the regional settings changes the short date format.
    bool followsRegionalSettings = true;
    /// Cursors that modules have registered, by slot.
    QMap<int, QCursor> cursors;

    /// Creates a form or data module that this object frees at its end, unless it is freed before.
    /// `variable` is set first, so that the form's creation and show handlers can use it.
    template <class Component>
    void createForm(QPointer<Component>& variable)
    {
        variable = new Component;
        adopt(variable);
    }
    /// The living objects that createForm made, oldest first.
    QList<QObject*> components() const;

    /// Runs an event handler. No exception may pass through Qt, so every handler runs in here.
    template <class Handler>
    void guard(QObject* sender, Handler&& handler) noexcept
    {
        try {
            handler();
        } catch (...) {
            report(sender, std::current_exception());
        }
    }
    /// Hands a failure to the exception handler, or shows it when there is none or that fails too.
    void report(QObject* sender, const std::exception_ptr& failure) noexcept;
    /// The default message box for a failure.
    void showException(const std::exception* failure) const;

    // A handler is dropped when its owner is destroyed: its code may be unloaded right after.
    void setExceptionHandler(QObject* owner, ExceptionHandler handler);
    void setHintHandler(QObject* owner, HintHandler handler);
    /// The hint of the control on which the mouse last came to rest.
    QString hint() const { return m_hint; }

    void setCursor(ScreenCursor cursor);
    /// Opens the help file with the desktop's viewer, at the topic if that is not zero.
    void showHelp(int context) const;

    /// The host's message loop. Returns at once when terminate() was called before it.
    void run();
    /// Ends the message loop, be it run() or a plain QApplication::exec(), and whether or not it
    /// has begun. No window is asked.
    void terminate();
    bool isTerminating() const { return m_terminating; }

signals:
    void modalBegan();
    void modalEnded();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    friend Application& application();
    Application();

    void adopt(QObject* component);
    void deliver(QObject* sender, const std::exception* failure);

    QList<QPointer<QObject>> m_components;
    ExceptionHandler m_onException;
    HintHandler m_onHint;
    QMetaObject::Connection m_exceptionOwner;
    QMetaObject::Connection m_hintOwner;
    QString m_hint;
    bool m_terminating = false;
};

Application& application();

/// Binds a control's signal to a handler that takes the sender.
template <class Control, class Signal, class Owner, class HandlerClass>
void bindEvent(Control* control, Signal signal, Owner* owner,
               void (HandlerClass::*handler)(QObject*))
{
    QObject::connect(control, signal, owner,
                     [=] { application().guard(control, [&] { (owner->*handler)(control); }); });
}

/// Binds a control's signal to a function without arguments, for as long as `owner` lives.
template <class Control, class Signal, std::invocable Handler>
void bindEvent(Control* control, Signal signal, QObject* owner, Handler handler)
{
    QObject::connect(control, signal, owner, [=] { application().guard(control, handler); });
}

/// Ends the bindings of a window to its own controls. Qt makes controls send signals while it
/// destroys a window, when the class that would handle them is already gone.
void unbindControls(QWidget& window);

} // namespace platform
