/*
 * Runs velmar-menu as a separate process on a virtual X display and works it with keys and clicks
 * alone. SetUp brings up the display and then the window manager, logIn() starts the program, and
 * each later step waits for the title of the window in front before it sends input. Results are
 * read from outside: the exit status, the database and the PDF.
 */
#include "tests/support/Payroll.h"
#include "tests/support/Pdf.h"

#include <QProcess>
#include <QTest>

namespace tests {
namespace {

constexpr int patience = 60'000;

/// The real velmar-menu on a real X server with a window manager, worked through xdotool.
class Desktop : public Payroll {
protected:
    void SetUp() override
    {
        // Xvfb picks a free display itself and prints its number on standard output. That line
        // also tells that it is ready, and 99, for example, becomes DISPLAY :99.
        m_display.start(
            "Xvfb", {"-displayfd", "1", "-screen", "0", "1280x900x24", "-dpi", "96", "-noreset"});
        ASSERT_TRUE(m_display.waitForReadyRead(patience));
        qputenv("DISPLAY", ':' + m_display.readAll().trimmed());
        // The manager runs this command once it is up, so its output serves as the signal to go
        // on.
        m_manager.start("openbox", {"--startup", "echo ready"});
        ASSERT_TRUE(m_manager.waitForReadyRead(patience));
    }

    ~Desktop() override
    {
        // The program ends before the manager and the display it depends on.
        for (QProcess* process : {&m_menu, &m_manager, &m_display}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    /// Starts the host, and types the credential that it asks for.
    void logIn(const QString& user)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // With this variable gone the host has to ask for the credential, which is then typed.
        environment.remove("VELMAR_CLAVE");
        m_menu.setProcessEnvironment(environment);
        m_menu.setProcessChannelMode(QProcess::ForwardedChannels);
        m_menu.start(besideTests("velmar-menu"), {"--db", login.database, "--user", user});
        waitForWindow("Velmar");
        enter(credential);
    }

    static QString xdotool(const QStringList& arguments)
    {
        return runProgram("xdotool", arguments).output.trimmed();
    }

    static void waitForWindow(const QString& title)
    {
        // Asks for the focused window, since typed keys go there. Comparing only the beginning
        // lets callers give part of a title.
        const auto inFront = [] { return xdotool({"getwindowfocus", "getwindowname"}); };
        // An exception ends the test at once, before further keys reach the wrong window.
        if (!QTest::qWaitFor([&] { return inFront().startsWith(title); }, patience))
            throw platform::Exception("waited for " + title + ", saw " + inFront());
        QTest::qWait(500); // Qt learns of the focus a moment after the X server.
    }

    static void click(int x, int y)
    {
        // %1 stands for the window found by getactivewindow, so the coordinates count from its
        // corner and not from the screen's.
        xdotool({"getactivewindow", "mousemove", "--window", "%1", QString::number(x),
                 QString::number(y), "click", "1"});
    }

    static void enter(const QString& text)
    {
        xdotool({"type", "--delay", "40", text});
        xdotool({"key", "Return"});
    }

    // A crash or a timeout gives -1, which cannot be confused with the expected statuses 0 and 1.
    int exitStatus()
    {
        return m_menu.waitForFinished(patience) && m_menu.exitStatus() == QProcess::NormalExit
                   ? m_menu.exitCode()
                   : -1;
    }

private:
    QProcess m_display;
    QProcess m_manager;
    QProcess m_menu;
};

TEST_F(Desktop, AClerkGoesFromTheFirstWindowToAPdf)
{
    logIn("PEDRO");
    waitForWindow("GESTION ADMON.");
    // The title field has the focus at the start. This text is looked for on the first page of the
    // PDF.
    xdotool({"type", "Quincena de prueba"});
    // Ten tabs lead to the lookup button, so a change in the tab order breaks this step.
    xdotool({"key", "--repeat", "10", "Tab"});
    xdotool({"key", "space"});
    waitForWindow("Lista de Contabiliza");
    xdotool({"key", "Down", "Return"});
    waitForWindow("GESTION ADMON.");

    click(880, 295); // "Datos"
    xdotool({"key", "alt+s"});
    waitForWindow("Selecci");
    xdotool({"key", "Return"});
    waitForWindow("GESTION ADMON.");
    xdotool({"key", "alt+p"});
    waitForWindow("Vista preliminar");
    click(135, 18); // The PDF button.
    waitForWindow("Exportar a PDF");
    enter(path("nomina"));
    // The file is awaited first, as the preview's title alone would not show that it was written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("nomina.pdf")); }, patience));
    waitForWindow("Vista preliminar");
    xdotool({"key", "Escape"});
    waitForWindow("GESTION ADMON.");
    xdotool({"key", "alt+F4"});

    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(count("SELECT count(*) FROM vm_exit WHERE user_code = 'PEDRO'"), 1);
    EXPECT_THAT(pdfPages(path("nomina.pdf")).value(0), Has("Quincena de prueba"));
    // These conditions have to describe the same lines as the choices made on the screen, since
    // both ledgers must agree.
    const QString ordinary = "A.cod_empr = 1 AND ind_pro1 = 'N' AND tip_nomi = 'N'";
    EXPECT_EQ(ledgerOf(path("nomina.pdf")),
              ledgerOf(rows(ledgerQuery("nm_preno", ordinary, Totals::PerUnit))));
}

TEST_F(Desktop, TheHostEndsForAUserWithoutTheProgramRight)
{
    logIn("INVITADO");
    waitForWindow("Reporte Nomina");
    // Confirms the refusal; the host then ends with status 1 instead of 0.
    xdotool({"key", "Return"});
    EXPECT_EQ(exitStatus(), 1);
}

} // namespace
} // namespace tests
