#pragma once

#include "platform/data/Exception.h"
#include "platform/data/Value.h"
#include "platform/ui/Application.h"
#include "tools/clerk/Controls.h"
#include "tools/clerk/DialogPilot.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace platform {
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const DateTime& value, std::ostream* out);
} // namespace platform

namespace tests {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(Has, part, "has " + testing::PrintToString(part))
{
    return arg.contains(part);
}

/// The message of the failure that the action throws; empty when it throws none.
QString failureOf(const std::function<void()>& action);

platform::DateTime at(int year, int month, int day, int hour = 0, int minute = 0);

/// Gives a test its own folder and VELMAR_HOME, Colombian regional settings, and a pilot for the
/// dialogs. A message box that the test has not taken from the pilot fails it.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    QString path(const QString& name) const { return m_folder.filePath(name); }
    /// Runs `action`, which must open a dialog, and `visit` on that.
    void inDialog(const std::function<void()>& action, const clerk::DialogPilot::Visit& visit);
    /// The one message that has been shown since the last call.
    QString message() { return pilot.takeMessages().join(" | "); }

    clerk::DialogPilot pilot;

private:
    QTemporaryDir m_folder;
};

/// Makes every write beyond this file size fail, as on a full disk, while it lives.
class FullDisk {
public:
    explicit FullDisk(size_t bytes);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)
};

struct Finished {
    int status;
    QString output;
    QString errors;
};
/// Runs a program to its end. One of ours is found beside the tests.
Finished runProgram(const QString& program, const QStringList& arguments);
QString besideTests(const QString& name);

} // namespace tests
