/*
 * Walks a payroll report from company to exported PDF while one server request after another is
 * made to fail, and once more with the database server stopped. The text of an undisturbed walk is
 * the measure: a disturbed one may end without a PDF, but a PDF that does come must read the same.
 * The tap picks the request that fails, and the dialog pilot answers the dialogs and gathers the
 * messages that the checks read afterwards.
 */
#include "tests/support/Payroll.h"
#include "tests/support/Pdf.h"

#include "host/MenuWindow.h"

#include <QAbstractButton>
#include <QRegularExpression>

using namespace platform;
using namespace clerk;

namespace tests {
namespace {

class Failures : public Payroll {
protected:
    using Payroll::Payroll;

    /// A clerk who carries on whatever goes wrong: start, company 2, lookup, selection, preview,
    /// export, release. Returns the PDF's text, if it came to one.
    QString walk(const std::function<void()>& beforePreview = [] {})
    {
        // A PDF left by the walk before would otherwise be read as the result of this one.
        QFile::remove(path("r.pdf"));
        host::MenuWindow window;
        host::Module module;
        QWidget& form = module.start(login);
        window.embed(form);
        const auto attempt = [&](const char* button, const DialogPilot::Visit& visit) {
            // A step that an earlier failure left disabled is skipped, and the walk goes on with
            // the next.
            if (control(form, button).isEnabled())
                pilot.during([&] { press(form, button); }, visit);
        };

        // Choosing the company may itself fail. The outcome is dropped so that the later steps are
        // still tried.
        std::ignore = failureOf([&] { set(form, "cmbEmpresa", "1"); });
        attempt("VPFContab",
                [](QDialog& lookup) { control<QAbstractButton>(lookup, "BitBtnAceptar").click(); });
        set(form, "EdtFechaInicio", "01/01/2000");
        set(form, "EdtFechaFinal", "31/12/2999");
        attempt("BtnDatos", {});
        attempt("DBQbe1", &QDialog::accept);
        beforePreview();
        attempt("BitBtnPrelimin", [&](QDialog& preview) {
            inDialog([&] { press(preview, "quickExport"); },
                     [&](QDialog& dialog) { chooseFile(dialog, path("r.pdf")); });
        });
        if (!QFile::exists(path("r.pdf")))
            return {};
        // Time and date differ from walk to walk, so they are cut to the end of their line and the
        // rest can be compared letter by letter.
        return pdfPages(path("r.pdf")).join('\f').remove(QRegularExpression("(Hora|Fecha): .*"));
    }

    void expectCompanyTwo(const QString& text)
    {
        EXPECT_THAT(text, Has("CAÑAVERAL"));
        EXPECT_THAT(text, Has("SALARIO MENSUAL"));
        EXPECT_EQ(ledgerOf(path("r.pdf")),
                  ledgerOf(rows(ledgerQuery("nm_preno", "A.cod_empr = 2 AND ind_pro1 = 'N'",
                                            Totals::PerUnit))));
    }
};

TEST_F(Failures, WhicheverRequestFailsThereIsAMessageAndNoWrongReport)
{
    // Leaves company 2 just concepts 1 and 500, which keeps the report small for the many walks
    // below.
    execute(
        "DELETE FROM nm_preno WHERE cod_empr = 2 AND (cod_conc NOT IN (1, 500) OR cod_empl > 1e8)");
    login.protocol = "SOCKET";
    const QString right = walk();
    expectCompanyTwo(right);
    ASSERT_EQ(message(), "");

    QStringList failed;
    // The first request fails in the first round, the second in the next, until ActualizarSalidas
    // has had its turn. The number of requests need not be known beforehand.
    for (int victim = 1; !failed.contains("ActualizarSalidas"); ++victim) {
        int seen = 0;
        tap.onRequest = [&](const ServerTap::Request& request) {
            if (++seen != victim)
                return;
            failed += request.name;
            throw EDatabaseError("fallo simulado");
        };
        const QString text = walk();
        // Each round adds one name. If a walk made fewer requests than `victim`, the list would
        // stop growing, and this ends the test where the loop would run on.
        ASSERT_EQ(failed.size(), victim);
        SCOPED_TRACE(testing::Message()
                     << "request " << victim << ", " << failed.last().toStdString());

        // A failure in ActualizarSalidas brings no message; any other request brings exactly one.
        EXPECT_EQ(pilot.takeMessages().count("fallo simulado"),
                  failed.last() == "ActualizarSalidas" ? 0 : 1);
        if (!text.isEmpty()) {
            EXPECT_EQ(text, right);
        }
        tap.onRequest = nullptr;
        // With the same login and nothing failing, the full report must come back, so a failure
        // may leave nothing behind.
        EXPECT_EQ(walk(), right);
        EXPECT_EQ(message(), "");
    }
    // Guards against a loop that ended early and so proved little.
    EXPECT_GT(failed.size(), 40);
}

class PostgresFailures : public Failures {
protected:
    PostgresFailures() : Failures(Engine::PostgreSQL) {}
};

TEST_F(PostgresFailures, AServerStoppedBeforeThePreviewGivesADatabaseErrorAndNoReport)
{
    // The earlier steps still reach the server; the preview is the first to find it gone.
    EXPECT_EQ(walk([&] { controlPostgres("stop"); }), "");
    EXPECT_THAT(pilot.takeMessages(),
                testing::AllOf(Not(IsEmpty()), testing::Each(Has("base de datos"))));
    EXPECT_THAT(pilot.lastCaption, Has("Error de base de datos"));

    // The login takes its database from what the restart returns, so this must come before the
    // next walk.
    login.database = controlPostgres("start") + "/postgres";
    expectCompanyTwo(walk());
}

} // namespace
} // namespace tests
