#pragma once

#include "tests/support/Payroll.h"

#include "frame/Session.h"
#include "frame/UPARAREP.h"

namespace tests {

/// The least that a report must add to the base form: a selection, here of payroll lines.
class SmallForm : public frame::TfrmFormaReporte {
public:
    SmallForm();
    void FormCreate(QObject* Sender) override;

    velmar::SClientDataSet lines{this, "lines", "DtsPNmPreno"};
    velmar::TVPField* lookup = platform::named<velmar::TVPField>("lookup");
};

class Frame : public Payroll {
protected:
    explicit Frame(Engine engine = Engine::SQLite);
    ~Frame() override { delete form; }

    /// Makes a new form with the session variables as they are.
    void show();
    /// The same, as the menu would: with the launch value stamped.
    void start();
    /// Whether the application was asked to terminate. Forgets that.
    static bool takeTermination();

    QPointer<SmallForm> form;
};

} // namespace tests
