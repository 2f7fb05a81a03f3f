#include "tests/support/Testing.h"

#include "tools/clerk/Offscreen.h"

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

using namespace platform;

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void platform::PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.type() >= ValueType::Blob ? "(blob or array)" : value.toText().toStdString())
         << " of type " << int(value.type());
}

void platform::PrintTo(const DateTime& value, std::ostream* out)
{
    *out << toIsoText(value).toStdString();
}

namespace tests {
namespace {

void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

DateTime at(int year, int month, int day, int hour, int minute)
{
    return DateTime(QDate(year, month, day), QTime(hour, minute));
}

Sandbox::Sandbox()
{
    qputenv("VELMAR_HOME", path("home").toUtf8());
    qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
    qputenv("LC_ALL", "es_CO.UTF-8");
    QLocale::setDefault(QLocale("es_CO"));
    setShortDateFormat("dd/MM/yyyy");
    application().title = "Velmar";
}

Sandbox::~Sandbox()
{
    EXPECT_THAT(pilot.messages, IsEmpty());
    EXPECT_FALSE(application().isTerminating());
}

void Sandbox::inDialog(const std::function<void()>& action, const clerk::DialogPilot::Visit& visit)
{
    EXPECT_TRUE(pilot.during(action, visit)) << "no dialog was opened";
}

FullDisk::FullDisk(size_t bytes)
{
    limitFileSize(bytes);
}

FullDisk::~FullDisk()
{
    limitFileSize(RLIM_INFINITY);
}

QString besideTests(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

Finished runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QFile::exists(besideTests(program)) ? besideTests(program) : program, arguments);
    const bool exited = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace tests

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const clerk::OffscreenApplication qt(argv);
    return RUN_ALL_TESTS();
}
