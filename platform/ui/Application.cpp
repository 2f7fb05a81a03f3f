/*
 * Holds the process-wide services of the user interface. Event handlers run through guard(), whose
 * failures go to report() and on to deliver(), which calls the installed handler or shows a
 * message. One event filter on the QApplication serves termination, locale changes and hints.
 * Forms and data modules are kept in creation order and freed from the newest back, while Qt is
 * still intact.
 */
#include "platform/ui/Application.h"

#include "platform/data/DateTime.h"
#include "platform/data/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QUrl>

namespace platform {
namespace {

/// Makes `handler` the value of `slot` until `owner` is destroyed or another handler takes over.
template <class Handler>
void install(Handler& slot, QMetaObject::Connection& watch, QObject* owner, Handler handler)
{
    // The old watch must go first, or the end of the previous owner would clear the new handler.
    QObject::disconnect(watch);
    slot = std::move(handler);
    watch = QObject::connect(owner, &QObject::destroyed, &application(), [&] { slot = nullptr; });
}

} // namespace

Application& application()
{
    // The object is a child of qApp, so the QPointer turns null when Qt deletes it and never
    // dangles.
    static QPointer<Application> instance;
    if (!instance)
        instance = new Application;
    return *instance;
}

void unbindControls(QWidget& window)
{
    for (QObject* control : window.findChildren<QObject*>())
        control->disconnect(&window);
    // These filters hold handlers of their own, which disconnecting signals does not reach.
    qDeleteAll(window.findChildren<MouseEvents*>());
}

Application::Application() : QObject(qApp), title("Velmar")
{
    auto* spanish = new QTranslator(this);
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);
    qApp->installEventFilter(this);

    // Qt ignores quit() until the main loop runs, so the request is repeated until that has ended.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
                // The flag stays set until aboutToQuit, so a request made before the loop, or
                // inside a nested one, is repeated each time the event dispatcher is about to
                // wait.
                if (m_terminating)
                    QApplication::quit();
            });
    connect(qApp, &QApplication::aboutToQuit, this, [this] { m_terminating = false; });

    // Windows must go before Qt takes its own apart, which is earlier than it frees this object.
    qAddPostRoutine([] {
        // Each entry leaves the list before it is deleted, and the list is read anew each time, so
        // a destructor may free other components.
        while (!application().m_components.isEmpty())
            delete application().m_components.takeLast();
    });
}

void Application::adopt(QObject* component)
{
    // Components that were freed elsewhere have left null pointers behind, which are dropped here.
    // The new one is listed before finishCreation(), so the form's own handlers already find it in
    // components().
    m_components.removeAll(nullptr);
    m_components += component;
    if (auto* form = qobject_cast<Form*>(component))
        form->finishCreation();
}

QList<QObject*> Application::components() const
{
    QList<QObject*> living;
    for (QObject* component : m_components) {
        if (component)
            living += component;
    }
    return living;
}

void Application::report(QObject* sender, const std::exception_ptr& failure) noexcept
{
    try {
        // Rethrowing is how the type is found out. EAbort ends silently, and the specific types
        // must be caught before std::exception.
        std::rethrow_exception(failure);
    } catch (const EAbort&) {
        return;
    } catch (const std::bad_alloc&) {
        const EOutOfMemory outOfMemory;
        deliver(sender, &outOfMemory);
    } catch (const std::exception& known) {
        deliver(sender, &known);
    } catch (...) {
        deliver(sender, nullptr);
    }
}

void Application::deliver(QObject* sender, const std::exception* failure)
{
    try {
        // The handler is called through a copy, because it may replace or drop the installed one
        // while it runs.
        if (const ExceptionHandler handler = m_onException)
            handler(sender, failure);
        else
            showException(failure);
    } catch (const std::exception& second) {
        showException(&second);
    } catch (...) {
        showException(nullptr);
    }
}

void Application::showException(const std::exception* failure) const
{
    showMessage(failureText(failure), MessageKind::Error);
}

void Application::setExceptionHandler(QObject* owner, ExceptionHandler handler)
{
    install(m_onException, m_exceptionOwner, owner, std::move(handler));
}

void Application::setHintHandler(QObject* owner, HintHandler handler)
{
    install(m_onHint, m_hintOwner, owner, std::move(handler));
}

void Application::setCursor(ScreenCursor cursor)
{
    // Qt stacks override cursors. Clearing the whole stack means that two calls for the hourglass
    // need only one for the default.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (cursor == ScreenCursor::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Application::showHelp(int context) const
{
    QUrl topic = QUrl::fromLocalFile(helpFile);
    // The topic becomes the URL's fragment: 120 opens the file at "#120", and 0 opens its start.
    if (context != 0)
        topic.setFragment(QString::number(context));
    if (!QFileInfo(helpFile).isFile() || !QDesktopServices::openUrl(topic))
        throw Exception(QString("No se pudo abrir el archivo de ayuda %1.").arg(helpFile));
}

void Application::run()
{
    // The request is used up here, so a later run() does enter the loop.
    if (!std::exchange(m_terminating, false))
        QApplication::exec();
}

void Application::terminate()
{
    // The flag must be set before quit(), because eventFilter() uses it to tell this request from
    // an ordinary one.
    m_terminating = true;
    QApplication::quit();
}

bool Application::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Quit && m_terminating) {
        // Left to itself, Qt would first ask every window, and give up if one declined to close.
        QApplication::exit();
        return true;
    }

    if (event->type() == QEvent::LocaleChange && receiver == qApp && followsRegionalSettings)
        setShortDateFormat(regionalDateFormat());

    if (event->type() == QEvent::ToolTip && receiver->isWidgetType()) {
        // The event climbs to the parents of a control without a hint; only the control counts.
        const auto* control = static_cast<QWidget*>(receiver);
        // If a label without a hint lies on a panel, the panel gets the event as well, but
        // childAt() finds the label there and the panel's hint is not taken.
        if (!control->childAt(static_cast<QHelpEvent*>(event)->pos())) {
            m_hint = control->toolTip();
            if (m_onHint)
                guard(this, [this] { m_onHint(this); });
        }
    }
    // The event goes on, so Qt still shows its own tooltip.
    return false;
}

} // namespace platform
