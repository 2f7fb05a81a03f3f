/*
 * Loads the report module as a shared library and checks it from the host's side, from its
 * exported names to its behaviour on malformed start texts. Functions are looked up by name and
 * called on a Module, whose start gives the form and whose release ends it. What the module did is
 * read from the pilot's messages, from the requests that reached the server and from the exits in
 * the database.
 */
#include "tests/support/Payroll.h"

#include "host/MenuWindow.h"
#include "platform/os/WideText.h"
#include "platform/ui/Messages.h"
#include "report/CNmRdepq.h"

#include <QDir>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QTimer>

#include <dlfcn.h>

using namespace platform;
using namespace clerk;
using host::Module;

namespace tests {
namespace {

class Exports : public Payroll {
protected:
    // The rows add up over a test, unlike the requests, which are taken away when read.
    int exits() { return count("SELECT count(*) FROM vm_exit"); }
};

// The name serves twice, as the text to look up and as the declaration that gives the pointer its
// type, so a call is checked against the declared signature.
#define EXPORT(module, name) (module).library().function<decltype(name)>(#name)

TEST_F(Exports, AreTheOnlySymbolsOfTheModule)
{
    // Lists the names that the dynamic linker can see, without addresses. A helper that became
    // visible by accident would make the list longer and fail the test.
    const QString symbols =
        runProgram("nm", {"-D", "--defined-only", "-j", Module::defaultPath()}).output;
    EXPECT_THAT(symbols.split('\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre(
                    "CambiarTamanoW", "CambiarTamano", "CambiarAltura", "getServerPublicTW",
                    "getServerNameNetW", "getServerGuidNetW", "VmxLoadDllW", "getServerPublicT",
                    "getServerNameNet", "getServerGuidNet", "VmxUnLoadDll", "VmxLoadDll"));
}

TEST_F(Exports, GiveTheServersIdentityBeforeAnyStart)
{
    const Module module;
    const std::pair<QByteArray, const char*> cases[] = {
        {"getServerGuidNet", R"(\{[0-9A-F-]{36}\})"},
        {"getServerNameNet", R"(VNmRdepqBD\.VNmRdepq)"},
        {"getServerPublicT", "[0-9a-f]{16}"},
    };
    char16_t* copy = nullptr; // Each call frees the one before.
    for (const auto& [name, shape] : cases) {
        const char16_t* own = nullptr;
        // The plain function hands out a copy that belongs to the caller, the one ending in W a
        // pointer to the module's own text. Both must read the same.
        module.library().function<decltype(getServerGuidNet)>(name)(&copy);
        module.library().function<decltype(getServerGuidNetW)>((name + 'W').constData())(&own);
        EXPECT_THAT(fromWide(own).toStdString(), testing::MatchesRegex(shape));
        EXPECT_EQ(fromWide(copy), fromWide(own));
    }
    // No later call frees the last copy, so it is taken over here.
    takeWide(copy);
}

TEST_F(Exports, CapTheWindowWhileThereIsOne)
{
    Module module;
    // There is no window yet, and after the release below there is none again. Both calls must
    // pass without effect or failure.
    EXPORT(module, CambiarAltura)(600);
    const QWidget& form = module.start(login);
    EXPORT(module, CambiarTamanoW)(u"600", u"900");
    // The height comes first: 900 - 2 gives the width of 898, and 600 - 18 the height of 582.
    EXPECT_EQ(form.maximumSize(), QSize(898, 582));
    EXPECT_THROW(EXPORT(module, CambiarTamanoW)(u"700", u"ancho"), EConvertError);
    // The height of 700 was readable, but the width was not, so neither of them is applied.
    EXPECT_EQ(form.maximumSize(), QSize(898, 582));
    EXPORT(module, CambiarAltura)(18);
    // 18 - 18 leaves 0, which lifts the cap on the height while the width keeps its own.
    EXPECT_EQ(form.maximumSize(), QSize(898, QWIDGETSIZE_MAX));

    module.release();
    EXPORT(module, CambiarTamano)(600, 900);
}

TEST_F(Exports, OneStartIsOneLoginAndOneExitAlsoAfterUnloading)
{
    for (int round = 1; round <= 2; ++round) {
        host::MenuWindow window;
        {
            // The module goes at the end of this block while the window lives on, so that the
            // window can be tried after the unloading.
            Module module;
            const QPointer first = &module.start(login);
            // A second start without a release destroys the first form, which the QPointer shows
            // by turning null.
            window.embed(module.start(login));
            EXPECT_TRUE(first.isNull());
            window.showMinimized();
            window.showNormal();
            QCoreApplication::processEvents();
            module.release();
        }
        // Two starts give two logins in each round. The exits are counted from the beginning, so
        // they come to 2 and then 4.
        EXPECT_EQ(takeRequests().count("ProgramLogin"), 2);
        EXPECT_EQ(exits(), 2 * round);
        // RTLD_NOLOAD gives a handle only if the library is still in memory, so null proves that
        // it has gone.
        ASSERT_EQ(dlopen(qUtf8Printable(Module::defaultPath()), RTLD_NOW | RTLD_NOLOAD), nullptr);

        // Nothing that the host still uses may point into the module.
        QHelpEvent hint(QEvent::ToolTip, {1, 1}, {});
        QCoreApplication::sendEvent(&window, &hint);
        application().guard(nullptr, [] { throw Exception("del menú"); });
        EXPECT_EQ(message(), "del menú");
        EXPECT_EQ(pilot.lastCaption, "Reporte Nomina por Dependencia PLM");
    }
}

TEST_F(Exports, ARefusedUserEndsAPlainHostsLoopAndNoWindowCanObject)
{
    // Refusing to close rules out that the loop ends merely because its last window was closed.
    struct StubbornWindow : host::MenuWindow {
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    login.user = "INVITADO";
    // The start comes once before the host's loop and once from inside it, and the loop must end
    // either way.
    for (const bool loopRuns : {false, true}) {
        StubbornWindow window;
        window.show();
        Module module;
        const auto start = [&] { window.embed(module.start(login)); };
        if (loopRuns) {
            QTimer::singleShot(0, &window, start);
        } else {
            start();
            showMessage("del menú"); // Its loop must not use the request up.
        }

        constexpr int neverEnded = 99;
        // Turns a loop that would hang into a failed comparison, 99 against 0, after 30 seconds.
        QTimer::singleShot(30'000, &window, [] { QCoreApplication::exit(neverEnded); });
        EXPECT_EQ(QCoreApplication::exec(), 0) << loopRuns;
        // One message is the refusal. The other, when the start comes first, is the one shown
        // above.
        EXPECT_EQ(pilot.takeMessages().size(), loopRuns ? 1 : 2);

        set(window, "EdtCodCont", "1");
        EXPECT_THAT(message(), Has("No hay conexión")) << loopRuns;
    }
}

TEST_F(Exports, LibrariesComeFromBesideTheModuleAndNeverFromTheCurrentFolder)
{
    // The copy stands in a folder without VmxError, while the current folder is that of the tests.
    QFile::copy(Module::defaultPath(), path("CNmRdepq.mvdl"));
    const auto restore = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QDir::setCurrent(besideTests(""));

    Module module(path("CNmRdepq.mvdl"));
    const QWidget& form = module.start(login);
    EXPECT_EQ(message(), "No se ha sido posible cargar la librería de Errores: VmxError.dll.");

    // Now it loads, and lacks the function.
    QFile::copy(besideTests("VmxParams.so"), path("VmxError.so"));
    press(form, "DBQbe1");
    EXPECT_EQ(message(), "Debe digitar el Codigo de contabilización");
}

TEST_F(Exports, HostileStartTextsCrashNothingAndLetNobodyIn)
{
    const QString hostile[] = {"",
                               QString(100'000, 'A'),
                               QString(40'000, '1') + 'C',
                               "' OR '1'='1' --\"",
                               "../../etc/passwd",
                               "%s%n%1;;\n[x]",
                               QString(QChar(0xd800))};
    // The credential, the user, the server and the descriptor decide; the other five do not.
    const QSet<size_t> decisive{3, 4, 5, 6};
    Module module;
    const host::StartTexts good = host::startTextsFor(login);
    for (size_t position = 0; position < good.size(); ++position) {
        // The round one past the end of the list passes a null pointer, so each text is tried with
        // eight values.
        for (size_t choice = 0; choice <= std::size(hostile); ++choice) {
            SCOPED_TRACE(testing::Message() << "text " << position << ", value " << choice);
            // Holds pointers into `good` and `hostile`, which must stay unchanged until the call
            // returns.
            std::array<const char16_t*, 9> texts{};
            std::ranges::transform(good, texts.begin(), asWide);
            texts[position] = choice < std::size(hostile) ? asWide(hostile[choice]) : nullptr;

            host::stampLaunchValue();
            // Spreads the nine pointers over the parameters. The result is a window number, from
            // which Qt finds the form.
            const QWidget* form = QWidget::find(std::apply(EXPORT(module, VmxLoadDll), texts));
            ASSERT_NE(form, nullptr);
            const bool refused = decisive.contains(position);
            // AsignaEmpresa is asked for only after a start that was let in, so its absence shows
            // the refusal.
            EXPECT_EQ(takeRequests().contains("AsignaEmpresa"), !refused);
            EXPECT_EQ(pilot.messages.size(), refused ? 1 : 0);
            // Whatever was wrong, the credential may not turn up in a message.
            EXPECT_THAT(message(), Not(Has(credential)));
            if (refused) {
                set(*form, "EdtCodCont", "1");
                EXPECT_THAT(message(), Has("No hay"));
            }
        }
    }
}

} // namespace
} // namespace tests
