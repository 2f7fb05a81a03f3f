/*
 * Drives the report form from its start to a PDF, pressing its buttons and having a DialogPilot
 * answer the dialogs that they open. The steps run in a fixed order, because each needs what the
 * one before left on the form. After a step finishStep records its time and looks at the pilot's
 * messages, and the first message ends the walk. The module is released and the outcome returned
 * in either case.
 */
#include "tools/clerk/Walkthrough.h"

#include "host/MenuWindow.h"
#include "tools/clerk/Controls.h"
#include "tools/clerk/DialogPilot.h"

#include <QElapsedTimer>
#include <QLabel>

namespace clerk {
namespace {

class Walk {
public:
    explicit Walk(const Plan& plan) : m_plan(plan) { m_clock.start(); }

    Outcome run()
    {
        {
            // Both objects end with this block, the module before the window, so that the step
            // "release" below includes their destruction.
            host::MenuWindow window;
            host::Module module;
            QWidget& form = module.start(m_plan.login);
            window.embed(form);
            if (finishStep("start") && enterParameters(form) && select(form))
                previewAndExport(form);
        }
        finishStep("release");
        m_outcome.messages = m_pilot.messages;
        return m_outcome;
    }

private:
    bool enterParameters(QWidget& form)
    {
        for (const auto& [name, value] : m_plan.settings) {
            set(form, name, value);
            // Stops before the next control is set. No step "parameters" is recorded then.
            if (!m_pilot.messages.isEmpty())
                return false;
        }
        press(form, "BtnDatos");
        return finishStep("parameters");
    }

    bool select(QWidget& form)
    {
        m_pilot.during([&] { press(form, "DBQbe1"); }, &QDialog::accept);
        // Read before the step is judged, so the outcome has the label's text even when the
        // selection showed a message.
        m_outcome.rowCount = control<QLabel>(form, "LblCantidadRegistros").text();
        return finishStep("selection");
    }

    void previewAndExport(QWidget& form)
    {
        // The export is nested in the visit because the preview exists only that long: press
        // returns once it is closed.
        m_pilot.during([&] { press(form, "BitBtnPrelimin"); },
                       [&](QDialog& preview) {
                           if (!finishStep("preview"))
                               return;
                           m_pilot.during([&] { press(preview, "quickExport"); },
                                          [&](QDialog& dialog) { chooseFile(dialog, m_plan.pdf); });
                           if (finishStep("export") && m_plan.inspectPreview)
                               m_plan.inspectPreview(preview);
                           // Without this the time of the inspection would be counted in
                           // "release".
                           m_clock.restart();
                       });
    }

    /// False when the walk must stop.
    bool finishStep(const QString& name)
    {
        // restart gives the milliseconds since the last step and begins the next one, so 1500 is
        // recorded as 1.5 seconds.
        m_outcome.steps.append({name, double(m_clock.restart()) / 1000});
        return m_pilot.messages.isEmpty();
    }

    const Plan& m_plan;
    DialogPilot m_pilot;
    QElapsedTimer m_clock;
    Outcome m_outcome;
};

} // namespace

Outcome walkThrough(const Plan& plan)
{
    return Walk(plan).run();
}

} // namespace clerk
