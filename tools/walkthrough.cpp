/*
 * Runs the walk through the report form from the command line and prints its result. planFrom
 * checks the arguments and reads the credential, then the offscreen application is created, and
 * walkThrough does the work. Messages go to the error output with status 1; otherwise the row
 * count and the time of each step are printed.
 */
#include "tools/clerk/Walkthrough.h"
#include "host/CommandLine.h"
#include "platform/data/Exception.h"
#include "tools/clerk/Offscreen.h"

#include <cstdio>

using host::CommandLine;

namespace {

constexpr auto help =
    R"(Usage: walkthrough --db DB --pdf FILE [--user CODE] [--company N] [--set CONTROL=VALUE]...

Operates the report module without a display: sets the controls, presses "Datos", "Selección" and
"Preliminar", and exports the preview. Any message box ends the walk with its text and status 1.

  --db DB              a SQLite file, or postgresql://user@host:port/name
  --pdf FILE           where the report goes
  --user CODE          the product user (default ADMIN); the credential comes from VELMAR_CLAVE
  --company N          the company to start in (default 1)
  --set CONTROL=VALUE  text for an edit or memo, 0 or 1 for a check box, an index for a radio group;
                       the selection needs an accounting code, as in --set EdtCodCont=1
)";

clerk::Plan planFrom(const CommandLine& line)
{
    clerk::Plan plan{.login = host::loginFrom(line), .pdf = line.required("pdf")};
    for (const QString& setting : line.values("set")) {
        // Refused here, since a setting without the sign would otherwise pass as a control with an
        // empty value.
        if (!setting.contains('='))
            throw platform::Exception(QString("--set takes CONTROL=VALUE, not '%1'").arg(setting));
        // Splits at the first sign only, so "A=b=c" sets A to "b=c", and "A=" sets it to an empty
        // text.
        plan.settings.append({setting.section('=', 0, 0), setting.section('=', 1)});
    }
    plan.login.credential = host::requireCredential();
    return plan;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine::Syntax syntax{help, {"db", "pdf", "user", "company", "set"}};
    return CommandLine::run(argc, argv, syntax, [&](const CommandLine& line) {
        const clerk::Plan plan = planFrom(line);
        // Must exist before walkThrough creates a widget. It comes after the plan, so wrong
        // arguments are reported without starting the application.
        const clerk::OffscreenApplication qt(argv);
        const clerk::Outcome outcome = clerk::walkThrough(plan);

        for (const QString& message : outcome.messages)
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        // Leaves before anything is printed, so a script that reads the standard output gets no
        // partial result.
        if (!outcome.messages.isEmpty())
            return 1;
        std::printf("%s\n", qUtf8Printable(outcome.rowCount));
        for (const auto& [name, seconds] : outcome.steps)
            std::printf("%-10s %8.3f s\n", qUtf8Printable(name), seconds);
        return 0;
    });
}
