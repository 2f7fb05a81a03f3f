/*
 * Plays two parts in one program. Without --measure it creates sample payrolls, starts itself
 * again as a child for each measurement, merges the figures of the rounds and prints a table row
 * per case. With --measure it is that child: it performs one measurement and writes names and
 * values to standard output, which the parent parses. The home folder and the credential variable
 * are set in the environment before the first payroll is created, and the children inherit them.
 */
#include "bench/Measurement.h"
#include "host/CommandLine.h"
#include "platform/data/Exception.h"
#include "tools/clerk/Offscreen.h"
#include "tools/sample/SampleDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>

using namespace bench;
using namespace velmar;
using host::CommandLine;

namespace {

constexpr auto help = R"(Usage: benchmark [--lines N]... [--rounds N] [--postgres ADDRESS]

Times the walkthrough on sample payrolls and prints a table. Start it with bench/run.

  --lines N           the size of a payroll
  --rounds N          runs of each case, of which the best time counts (default 3; 1 beyond 100,000)
  --postgres ADDRESS  postgresql://user@host:port of a server on which databases may be created
)";

/// Beyond this size a case runs once, and without its floors.
constexpr int largestRepeated = 100'000;

/// A time counts with its best round, as the others only add the machine's noise. These are limits,
/// which a good round must not hide.
const QStringList worstCounts{"megabytes", "bytes", "draw", "centsOff"};

// Ties a heading to a key in Figures. "growth" and "ratio" are calculated by the parent; the other
// keys come from the children.
struct Column {
    const char* title;
    const char* figure;
    int decimals;
};
constexpr Column columns[] = {
    {"lines", "lines", 0},        {"pages", "pages", 0},       {"start s", "start", 2},
    {"select s", "selection", 2}, {"preview s", "preview", 2}, {"PDF s", "export", 2},
    {"total s", "total", 2},      {"growth", "growth", 1},     {"Qt SQL s", "queries", 2},
    {"Cairo s", "cairo", 2},      {"× floor", "ratio", 2},     {"MB", "megabytes", 0},
    {"requests", "requests", 0},  {"B/page", "bytes", 0},      {"draw ms", "draw", 0},
    {"cents off", "centsOff", 0},
};

void printRow(const QString& name, const std::function<QString(const Column&)>& cell)
{
    QString row = "| " + name.leftJustified(23) + " |";
    // A column is as wide as its title but at least 7 characters, so headings and numbers line up;
    // a longer cell is not cut.
    for (const Column& column : columns)
        row += ' ' +
               cell(column).rightJustified(std::max(QString(column.title).size(), qsizetype(7))) +
               " |";
    std::puts(qUtf8Printable(row));
    // Cases can take long, so each row is pushed out at once, also when the output goes to a pipe.
    std::fflush(stdout);
}

/// What a child process does: one measurement, printed as lines of name and value.
int measureHere(const CommandLine& line)
{
    const clerk::Plan plan{
        .login = {.database = line.required("db"), .credential = host::requireCredential()},
        .pdf = qEnvironmentVariable("VELMAR_HOME") + "/report.pdf",
        .settings = {{"EdtCodCont", "1"}, {"ChcFNive", line.required("per-unit")}}};
    const Figures figures =
        line.required("measure") == "walk" ? measureWalk(plan) : measureFloors(plan);
    // The parent splits each line at its first blank, so a figure's name must not contain one.
    for (auto figure = figures.begin(); figure != figures.end(); ++figure)
        std::puts(qUtf8Printable(figure.key() + ' ' + QString::number(figure.value(), 'f', 4)));
    return 0;
}

void measureInChild(const QString& what, const QString& database, bool perUnit, Figures& figures)
{
    QProcess child;
    // Error output passes straight through to the user, which leaves standard output to the
    // figures alone.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--measure", what, "--db", database, "--per-unit", perUnit ? "1" : "0"});
    // Waits without a time limit. A child that cannot start, crashes or returns another code than
    // 0 ends the whole benchmark.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        throw platform::Exception("a measurement failed");

    for (const QString& line : QString(child.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(' ', 0, 0);
        const double value = line.section(' ', 1).toDouble();
        // In the first round the value stands in for the earlier one and is kept as it is. After
        // that, totals of 9.1 and 8.7 leave 8.7, while "draw" values of 12 and 15 leave 15.
        const double earlier = figures.value(name, value);
        figures[name] =
            worstCounts.contains(name) ? std::max(value, earlier) : std::min(value, earlier);
    }
}

Figures measureCase(const QString& database, bool perUnit, int lines, int rounds)
{
    Figures figures;
    for (int round = 0; round < (lines > largestRepeated ? 1 : rounds); ++round) {
        measureInChild("walk", database, perUnit, figures);
        if (lines <= largestRepeated)
            measureInChild("floors", database, perUnit, figures);
    }
    // Only cases whose floors were measured get a ratio: a total of 6 s against 1.5 s of queries
    // and 0.5 s of Cairo gives 3.
    if (figures.contains("queries"))
        figures["ratio"] = figures["total"] / (figures["queries"] + figures["cairo"]);
    return figures;
}

QString createPayroll(int lines, bool oneUnit, const QString& postgres, const QDir& folder)
{
    const QString name = QString("nomina_%1_%2").arg(lines).arg(oneUnit ? "one" : "many");
    // On a server the database must exist before anything can connect to it, so it is created
    // through the one named "postgres".
    if (!postgres.isEmpty()) {
        Database(DatabaseLocation(postgres + "/postgres"), Database::Access::Write)
            .execute("CREATE DATABASE " + name);
    }
    const DatabaseLocation location(postgres.isEmpty() ? folder.filePath(name)
                                                       : postgres + '/' + name);
    sample::createDatabase(location, {qEnvironmentVariable("VELMAR_CLAVE"), lines / 10});
    // There is no WHERE clause, so every row of nm_contr gets the same unit.
    if (oneUnit) {
        Database(location, Database::Access::Write)
            .execute("UPDATE nm_contr SET rmt_nive = 100, cod_niv2 = 1, cod_niv3 = 10,"
                     " cod_niv4 = 1, cod_niv5 = 0, cod_niv6 = 1");
    }
    return location.text();
}

int printTable(const CommandLine& line)
{
    const QTemporaryDir folder;
    // Must come before createPayroll, which reads VELMAR_CLAVE, and before any child starts, as a
    // child takes a copy of the environment.
    qputenv("VELMAR_HOME", folder.path().toUtf8());
    qputenv("VELMAR_CLAVE", QUuid::createUuid().toByteArray());

    printRow("layout, units", [](const Column& column) { return column.title; });
    // In Markdown, a rule ending in a colon aligns its column to the right.
    printRow("---", [](const Column&) { return "---:"; });
    // Holds the total of the previous size for each row name. If 1000 lines took 2 s and 4000 take
    // 6 s, the growth is 3.0; the first size has none.
    QMap<QString, double> smallerTotal;
    for (const int lines : line.numbers("lines")) {
        for (const bool oneUnit : {false, true}) {
            const QString database =
                createPayroll(lines, oneUnit, line.value("postgres", {}), folder.path());
            // Both layouts read the same database, so a payroll is created only once for the two.
            for (const bool perUnit : {true, false}) {
                const QString name =
                    QString(perUnit ? "per unit" : "grand total") + (oneUnit ? ", one" : ", many");
                Figures figures = measureCase(database, perUnit, lines, line.number("rounds", 3));
                if (smallerTotal.contains(name))
                    figures["growth"] = figures["total"] / smallerTotal[name];
                smallerTotal[name] = figures["total"];
                printRow(name, [&](const Column& column) {
                    // A figure that was not measured, such as the floors of a very large case,
                    // leaves its cell blank.
                    return figures.contains(column.figure)
                               ? QString::number(figures[column.figure], 'f', column.decimals)
                               : QString();
                });
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine::Syntax syntax{help,
                                     {"lines", "rounds", "postgres", "measure", "db", "per-unit"}};
    return CommandLine::run(argc, argv, syntax, [&](const CommandLine& line) {
        // Has to exist in the parent too, since measureInChild asks Qt for the program's own path.
        const clerk::OffscreenApplication qt(argv);
        return line.values("measure").isEmpty() ? printTable(line) : measureHere(line);
    });
}
