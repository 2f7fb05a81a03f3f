/*
 * Runs the scripted walkthrough and turns what happens into named figures. Both measurements set
 * up a ServerTap before the walk and a hook on the preview, so that the report is examined while
 * its dialog still exists. One collects the figures of the walk itself; the other records its
 * requests, times the pages in Cairo from within the hook, and replays the queries once the walk
 * is over. A walk that leaves messages throws, so it yields no figures.
 */
#include "bench/Measurement.h"

#include "bench/Floors.h"
#include "platform/bands/preview/PageView.h"
#include "platform/bands/preview/PreviewWindow.h"
#include "tools/clerk/Controls.h"
#include "velmar/server/Database.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/resource.h>

using namespace bands;

namespace bench {
namespace {

clerk::Outcome walk(const clerk::Plan& plan)
{
    clerk::Outcome outcome = clerk::walkThrough(plan);
    if (!outcome.messages.isEmpty())
        throw platform::Exception(outcome.messages.join(' '));
    return outcome;
}

const PreparedReport& reportIn(QDialog& preview)
{
    return dynamic_cast<PreviewWindow&>(preview).report();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak in units of 1024 bytes: 200,000 becomes 204.8 megabytes.
    return double(usage.ru_maxrss) * 1024 / 1e6;
}

/// Of some hundred pages from all over the report.
double slowestPageMilliseconds(QDialog& preview)
{
    auto& view = clerk::control<PageView>(preview, "pages");
    const int pages = reportIn(preview).pageCount();
    qint64 slowest = 0;
    // Up to 299 pages the step is 1 and each page is drawn; with 1000 pages the step is 4, which
    // draws 250.
    for (int page = 0; page < pages; page += 1 + pages / 300) {
        QElapsedTimer clock;
        clock.start();
        view.goToPage(page);
        // repaint() paints before it returns, so the painting falls within the clock; update()
        // would only queue it.
        view.viewport()->repaint();
        slowest = std::max(slowest, clock.nsecsElapsed());
    }
    return double(slowest) / 1e6;
}

/// A PDF of the first page alone holds the fonts and the logo.
double bytesPerPage(const PreparedReport& report, const QString& pdf)
{
    const QString onePage = pdf + ".first";
    // Subtracting the one-page file cancels the shared part. With 20 pages in 100,000 bytes and
    // 43,000 for the first alone, 57,000 / 19 gives 3000 bytes per page.
    PdfExport().write({report.paper, {report.pages.front()}, report.images, {}}, onePage);
    return double(QFileInfo(pdf).size() - QFileInfo(onePage).size()) / (report.pageCount() - 1);
}

/// The printed totals of earnings and of deductions, each against the database's sum in cents.
double centsOff(const PreparedReport& report, const QString& database)
{
    static const QRegularExpression noDigit(R"(\D)");
    std::array<qint64, 2> missing{};
    // Starts from what the database expects, in whole cents, at index 0 for type "I" and at index
    // 1 for the rest; the printed amounts are then subtracted.
    for (const auto& row :
         velmar::Database(velmar::DatabaseLocation(database), velmar::Database::Access::Read)
             .rows("SELECT tip_conc, CAST(sum(CAST(round(val_acum * 100) AS BIGINT)) AS TEXT)"
                   " FROM nm_preno JOIN nm_conce USING (cod_empr, cod_conc)"
                   " WHERE cod_empr = 1 AND ind_pro1 = 'N' GROUP BY tip_conc"))
        missing.at(row[0] == "I" ? 0 : 1) += row[1].toText().toLongLong();

    for (const Page& page : report.pages) {
        for (size_t line = 0; line < page.texts.size(); ++line) {
            if (page.textOf(page.texts[line]) != u"Total por Despacho :")
                continue;
            // The two amounts must directly follow the label among the page's texts, in the same
            // order as the indexes above.
            for (size_t column = 0; column < missing.size(); ++column) {
                QString amount = page.textOf(page.texts.at(line + 1 + column)).toString();
                // Dropping the separators leaves cents: "1,234.56" becomes 123456.
                missing[column] -= amount.remove(noDigit).toLongLong();
            }
        }
    }
    // Taken separately, so that 5 cents too many in one total and 5 too few in the other count as
    // 10, not 0.
    return double(std::abs(missing[0]) + std::abs(missing[1]));
}

} // namespace

Figures measureWalk(clerk::Plan plan)
{
    Figures figures;
    int requests = 0;
    clerk::ServerTap tap;
    tap.onRequest = [&](const auto&) { ++requests; };
    plan.inspectPreview = [&](QDialog& preview) {
        // Read first, since the peak never falls and the checks below use memory of their own.
        figures["megabytes"] = peakMegabytes();
        figures["pages"] = reportIn(preview).pageCount();
        figures["draw"] = slowestPageMilliseconds(preview);
        figures["bytes"] = bytesPerPage(reportIn(preview), plan.pdf);
        figures["centsOff"] = centsOff(reportIn(preview), plan.login.database);
    };

    const clerk::Outcome outcome = walk(plan);
    for (const auto& [name, seconds] : outcome.steps) {
        figures[name] = seconds;
        figures["total"] += seconds;
    }
    // The count is the last word of the text.
    figures["lines"] = outcome.rowCount.section(' ', -1).toInt();
    figures["requests"] = requests;
    return figures;
}

Figures measureFloors(clerk::Plan plan)
{
    Figures figures;
    QueryFloor queries;
    clerk::ServerTap tap;
    tap.onRequest = [&](const auto& request) { queries.record(request); };
    plan.inspectPreview = [&](QDialog& preview) {
        figures["cairo"] = cairoSeconds(reportIn(preview), plan.pdf);
    };
    walk(plan);
    figures["queries"] = queries.seconds(velmar::DatabaseLocation(plan.login.database));
    return figures;
}

} // namespace bench
