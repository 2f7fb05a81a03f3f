/*
 * Drives the print preview through its buttons and dialogs, from turning pages to export, saving
 * and printing. A callback gives the window a sample of thirty pages on the paper it asks for, so
 * each page's number and the place of its foot are known. Exported and printed PDFs are read back
 * by command line tools and compared by text, by measures or by pixels. The print server hands
 * over the jobs it received with their attributes, and the dialog pilot steers the dialogs that
 * open on the way.
 */
#include "tests/support/Pdf.h"
#include "tests/support/PrintServer.h"
#include "tests/support/Testing.h"

#include "platform/bands/PagePainter.h"
#include "platform/bands/ReportFile.h"
#include "platform/bands/preview/PageView.h"
#include "platform/bands/preview/PreviewWindow.h"
#include "platform/os/Files.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <span>

using namespace platform;
using namespace bands;
using namespace clerk;

namespace tests {
namespace {

PreparedReport sampleReport(QSizeF paper, int pages)
{
    // Pages count from 0 here, so the outline's one entry leads to page 29 of a report of 30.
    PreparedReport report{
        .paper = paper, .pages = {}, .images = {}, .outline = {{"Fin", pages - 1, 20}}};
    // The report holds the picture once, and the pages refer to it by its place, 0.
    report.images.emplace_back(60, 40, QImage::Format_RGB32).fill(Qt::darkBlue);
    for (int number = 1; number <= pages; ++number) {
        Page& page = report.pages.emplace_back();
        page.boxes = {{10, 40, 196, 6, qRgb(204, 204, 204)}, {60, 90, 81, 0}};
        page.pictures = {{QRectF(10, 5, 30, 20), 0}};
        page.addText(50, 15, {20, true}, u"Compañía Ñandú");
        // The foot hangs on the lower edge, so its place tells for which paper the report was
        // made: 268.6 mm down on a sheet of 279, 319.6 on one of 330.
        page.addText(12, paper.height() - 10.4, {20, false}, QString("Hoja %1 fin").arg(number));
    }
    return report;
}

/// The part of the pixels that differ clearly once both pictures are made coarse.
double difference(const QImage& left, const QImage& right)
{
    // Both pictures are brought to the same 108 by 140 dots, whatever their size. Smoothing evens
    // out the fine differences between two ways of drawing a letter.
    const QImage first = left.scaled(108, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage second = right.scaled(108, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int different = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            different += std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x, y))) > 60;
    }
    // A share of 15,120 dots. The limit of 0.0005 used below thus lets at most seven of them
    // differ.
    return different / double(first.width() * first.height());
}

class Preview : public Sandbox {
protected:
    Preview()
    {
        window.show();
        window.activateWindow();
        std::ignore = QTest::qWaitForWindowActive(&window);
    }

    // The command opens a file dialog, which stays open until the visit has chosen the file in it.
    void withFile(const char* command, const QString& file)
    {
        inDialog([&] { press(window, command); },
                 [&](QDialog& dialog) { chooseFile(dialog, file); });
    }

    /// Paper and orientation by their places in the lists.
    void setUpPage(const char* paper, const char* orientation, double leftMargin = 10)
    {
        inDialog([&] { press(window, "pageSetup"); },
                 [&](QDialog& dialog) {
                     set(dialog, "paper", paper);
                     set(dialog, "orientation", orientation);
                     control<QDoubleSpinBox>(dialog, "left").setValue(leftMargin);
                     dialog.accept();
                 });
    }

    QImage firstPageOf(const QString& pdf)
    {
        // 254 dots per inch are 10 per millimetre, so a page of 216 by 279 mm becomes 2160 by 2790
        // dots. The tool adds ".png" to the name by itself.
        runProgram("pdftoppm", {"-png", "-r", "254", "-singlefile", pdf, path("picture")});
        return QImage(path("picture.png"));
    }

    PreviewWindow window{{{216, 279}, {10, 5, 10, 5}},
                         [](const PageSetup& page) {
                             // A left margin above 20 mm makes the report fail, which lets a test
                             // provoke a page setup that goes wrong.
                             if (page.margins.left() > 20)
                                 throw Exception("no cabe");
                             return sampleReport(page.paper, 30);
                         },
                         {.author = "Autora", .subject = "Asunto"}};
    // Refers to a child of the window, so the window has to be declared before it.
    PageView& view = control<PageView>(window, "pages");
};

TEST_F(Preview, NavigatesByButtonsNumberAndOutline)
{
    // "next" on the last page stays there, hence 29 twice.
    const std::pair<const char*, int> steps[] = {
        {"next", 1}, {"last", 29}, {"next", 29}, {"prior", 28}, {"first", 0}};
    for (const auto& [button, page] : steps) {
        press(window, button);
        EXPECT_EQ(view.currentPage(), page) << button;
    }
    // The box counts from 1 and the view from 0, so 12 leads to page 11.
    control<QSpinBox>(window, "pageNumber").setValue(12);
    EXPECT_EQ(view.currentPage(), 11);
    // Scrolling by hand must bring the number in the box along.
    view.verticalScrollBar()->setValue(0);
    EXPECT_EQ(control<QSpinBox>(window, "pageNumber").value(), 1);

    press(window, "outline");
    auto& outline = control<QListWidget>(window, "outlineList");
    EXPECT_TRUE(outline.isVisible());
    outline.setCurrentRow(0);
    EXPECT_EQ(view.currentPage(), 29);
    EXPECT_FALSE(control<QAction>(window, "edit").isEnabled());
}

TEST_F(Preview, ZoomsAndDragsWithoutLosingThePage)
{
    view.goToPage(9);
    press(window, "zoomIn");
    EXPECT_EQ(control<QComboBox>(window, "zoom").currentText(), "125 %");
    set(window, "zoom", "1");
    // The list was set by place, and its second entry is 50 %. The page must stay the same through
    // both changes of scale.
    EXPECT_EQ(view.zoom(), 0.5);
    EXPECT_EQ(view.currentPage(), 9);

    const int before = view.verticalScrollBar()->value();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {200, 200});
    QTest::mouseMove(view.viewport(), {200, 150});
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {200, 150});
    // The paper follows the mouse: 50 dots up means 50 further down in the report.
    EXPECT_EQ(view.verticalScrollBar()->value(), before + 50);

    press(window, "zoomTool");
    QTest::mouseClick(view.viewport(), Qt::LeftButton);
    // With this tool a click goes one step up, from 50 to 75 %.
    EXPECT_EQ(view.zoom(), 0.75);
}

TEST_F(Preview, FindGoesToEachMatchMarksItAndWrapsRound)
{
    view.goToPage(28);
    press(window, "find");
    set(window, "findText", "HOJA 3");
    // Ignoring case, the text is found on page 2 in "Hoja 3" and on page 29 in "Hoja 30". From
    // page 28 the search meets 29 first, then starts over.
    for (const int page : {29, 2, 29}) {
        press(window, "findNext");
        EXPECT_EQ(view.currentPage(), page);
    }
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Rows of this format have four bytes for each dot and no padding, so the picture can be read
    // as one run of dots.
    const std::span pixels(reinterpret_cast<const QRgb*>(shown.bits()),
                           shown.width() * shown.height());
    // The match is marked in pure yellow, a colour that the sample itself does not use.
    EXPECT_GT(std::ranges::count(pixels, qRgb(255, 255, 0)), 500);

    set(window, "findText", "ausente");
    press(window, "findNext");
    EXPECT_EQ(control<QLabel>(window, "findResult").text(), "No se encontró el texto.");
}

TEST_F(Preview, PageSetupRunsTheReportAgainOrKeepsIt)
{
    setUpPage("1", "0");
    EXPECT_EQ(window.report().paper, QSizeF(216, 330));
    // The margin of 40 mm makes the callback throw. Its message is shown, and the report on the
    // longer paper stays.
    setUpPage("0", "0", 40);
    EXPECT_EQ(message(), "no cabe");
    EXPECT_EQ(window.report().paper, QSizeF(216, 330));
}

TEST_F(Preview, ThePdfIsSearchableWithEmbeddedFontsAndOneLogo)
{
    replaceFile(path("r.pdf"), "is overwritten without a question");
    withFile("exportPdf", path("r.pdf"));

    const QStringList pages = pdfPages(path("r.pdf"));
    ASSERT_EQ(pages.size(), 30);
    EXPECT_EQ(pages[6].simplified(), "Compañía Ñandú Hoja 7 fin");
    const QString info = runProgram("pdfinfo", {path("r.pdf")}).output.simplified();
    // 216 mm at 72 points to 25.4 mm are 612.283 points, and 279 mm are 790.866.
    for (const char* fact :
         {"Author: Autora", "Subject: Asunto", "Encrypted: no", "612.283 x 790.866"})
        EXPECT_THAT(info, Has(fact));
    const QString fonts = runProgram("pdffonts", {path("r.pdf")}).output;
    // The three columns say that a font is embedded, cut down to the characters in use, and mapped
    // back to Unicode, on which the search for text rests. The sample uses two faces.
    EXPECT_EQ(fonts.count(QRegularExpression("LiberationSans.* yes yes yes")), 2);
    // Thirty pages show the logo, but the file holds it once.
    EXPECT_EQ(readFile(path("r.pdf")).count("/Subtype /Image"), 1);
}

TEST_F(Preview, AFailedOrCancelledExportLeavesTheEarlierFile)
{
    QDir().mkdir(path("out"));
    for (const auto& [command, file] :
         {std::pair{"quickExport", "out/r.pdf"}, {"save", "out/r.vrp"}}) {
        replaceFile(path(file), "earlier");
        const FullDisk disk(3000);
        // The file exists, so the question about overwriting has to be answered with yes before
        // the writing can fail.
        pilot.answer = QMessageBox::Yes;
        withFile(command, path(file));
        EXPECT_THAT(message(), Has("No se pudo escribir")) << command;
        EXPECT_EQ(readFile(path(file)), "earlier");
    }
    // Without the dialog, a folder that does not exist is reported in the same words.
    EXPECT_THAT(failureOf([&] { PdfExport().write(window.report(), path("missing/r.pdf")); }),
                Has("No se pudo escribir"));

    // Cancels as soon as the progress dialog appears. The disk has room again, so this is the only
    // reason for the export to stop.
    pilot.onProgress = [](QDialog& progress) { dynamic_cast<QProgressDialog&>(progress).cancel(); };
    withFile("quickExport", path("out/r.pdf"));

    EXPECT_EQ(readFile(path("out/r.pdf")), "earlier");
    // Hidden files are listed as well, so a temporary file left behind would show up.
    EXPECT_THAT(QDir(path("out")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("r.pdf", "r.vrp"));
}

TEST_F(Preview, ANameGetsItsExtensionBeforeTheQuestionAboutOverwriting)
{
    QDir().mkdir(path("out"));
    replaceFile(path("out/Nomina Dic. 2026"), "another file");
    // What follows the last dot here is a year and no extension, so ".pdf" is added. MAYO.PDF
    // already has its extension, in capitals, and stays as it is.
    withFile("quickExport", path("out/Nomina 15.12.2026"));
    withFile("quickExport", path("out/MAYO.PDF"));
    withFile("save", path("out/Nomina Dic. 2026"));
    // The file without an extension is not the one being written, so nothing was asked.
    EXPECT_EQ(message(), "");
    EXPECT_THAT(QDir(path("out")).entryList(QDir::Files),
                ElementsAre("MAYO.PDF", "Nomina 15.12.2026.pdf", "Nomina Dic. 2026",
                            "Nomina Dic. 2026.vrp"));

    pilot.answer = QMessageBox::Yes;
    withFile("save", path("out/Nomina Dic. 2026"));
    // Now the full name does exist, and the question has to show it with its extension.
    EXPECT_THAT(message(), Has("Nomina Dic. 2026.vrp"));
}

TEST_F(Preview, OpensWhatItSavedAndRefusesAnythingElse)
{
    withFile("save", path("saved.vrp"));
    // Loads the file apart from the window, to compare pages, pictures and outline with the report
    // still shown.
    const PreparedReport loaded = loadReport(path("saved.vrp"));
    EXPECT_TRUE(loaded.pages == window.report().pages && loaded.images == window.report().images &&
                loaded.outline == window.report().outline);

    const QByteArray good = readFile(path("saved.vrp"));
    QByteArray flipped = good;
    // One changed bit in the middle of the file has to be noticed.
    flipped[good.size() / 2] ^= 1;
    PreparedReport pointsOutside = sampleReport({100, 100}, 1);
    // The text claims to reach far beyond what the page holds. The file is otherwise written in
    // the regular way, so its contents have to be checked on loading as well as its form.
    pointsOutside.pages[0].texts[0].length = 5000;
    saveReport(pointsOutside, path("bad.vrp"));
    for (const QByteArray& bad : {readFile(path("bad.vrp")), flipped, good.chopped(9),
                                  good.left(30), QByteArray("%PDF-1.5"), QByteArray()}) {
        replaceFile(path("bad.vrp"), bad);
        withFile("open", path("bad.vrp"));
        EXPECT_THAT(message(), Has("bad.vrp"));
        // A refused file leaves the report that was open before.
        EXPECT_EQ(window.report().pageCount(), 30);
    }

    // A terabyte that takes no room on the disk, and could not be read into memory.
    ASSERT_TRUE(QFile::resize(path("bad.vrp"), qint64(1) << 40));
    withFile("open", path("bad.vrp"));
    EXPECT_THAT(message(), Has("no es un reporte preparado"));

    // The view stands on a page that the next report, with its two pages, does not have.
    view.goToPage(29);
    saveReport(sampleReport({100, 100}, 2), path("other.vrp"));
    withFile("open", path("other.vrp"));
    EXPECT_EQ(control<QLabel>(window, "pageCount").text(), "de 2");
    // Page setup runs the report again, which is not on offer for one that came from a file.
    EXPECT_FALSE(control<QAction>(window, "pageSetup").isEnabled());
}

class Printing : public Preview {
protected:
    static constexpr auto toFile = "Imprimir a archivo (PDF)";

    /// Goes through the print dialog, where `choose` may make further choices.
    void print(const QString& printer, const DialogPilot::Visit& choose = {})
    {
        inDialog([&] { press(window, "print"); },
                 [&](QDialog& dialog) {
                     pick(dialog, "printers", printer);
                     if (choose)
                         choose(dialog);
                     // Takes the button box that belongs to the dialog itself and passes over any
                     // that sits deeper inside it.
                     dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly)
                         ->button(QDialogButtonBox::Ok)
                         ->click();
                 });
    }

    void inProperties(QDialog& dialog, const DialogPilot::Visit& choose)
    {
        // The properties open on top of the print dialog, so this is called from within a visit to
        // that dialog.
        inDialog([&] { press(dialog, "properties"); },
                 [&](QDialog& properties) {
                     choose(properties);
                     properties.accept();
                 });
    }

    static void pick(QDialog& dialog, const char* list, const QString& beginning)
    {
        // Printers and papers are picked by how their entry begins, but set() takes a place in the
        // list, written as text.
        const int index = control<QComboBox>(dialog, list).findText(beginning, Qt::MatchStartsWith);
        set(dialog, list, QString::number(index));
    }

    static void chooseRange(QDialog& dialog, int from, int to)
    {
        press(dialog, "printRange");
        control<QSpinBox>(dialog, "from").setValue(from);
        control<QSpinBox>(dialog, "to").setValue(to);
    }

    PrintServer::Job onlyJob()
    {
        // Jobs are handed over once, so the count covers those since the last call.
        const std::vector<PrintServer::Job> jobs = server.takeJobs();
        EXPECT_EQ(jobs.size(), 1);
        // An empty job lets the caller go on and report its own differences after the count has
        // failed.
        return jobs.empty() ? PrintServer::Job() : jobs.front();
    }

    /// As in "4 5 6".
    static QString pageNumbersOf(const QString& pdf)
    {
        // The page number holds the only digits of a sample page, so removing all but digits and
        // blanks leaves the numbers in order.
        return pdfPages(pdf).join(' ').remove(QRegularExpression(R"([^\d ])")).simplified();
    }

    /// The first page's size, and the corner at which its last word ends, in whole millimetres.
    static QString measuresOf(const QString& pdf)
    {
        // Captures the page's width and height, then the right and lower edge of the word "fin".
        // The longer delimiter is needed because the pattern contains a bracket followed by a
        // quote.
        const QRegularExpression numbers(
            R"re(width="(.*?)" height="(.*?)".*xMax="(.*?)" yMax="(.*?)">fin<)re",
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch found =
            numbers.match(runProgram("pdftotext", {"-bbox", "-l", "1", pdf, "-"}).output);
        QString measures = "%1x%2 to %3,%4";
        // Skips the whole match and takes the four captures. Each arg() fills the lowest number
        // left, so they land in their order; 612.283 points become 216.
        for (const QString& points : found.capturedTexts().mid(1))
            measures = measures.arg(qRound(points.toDouble() * millimetresPerPoint));
        return measures;
    }

    PrintServer server;
};

TEST_F(Printing, ScreenPrinterAndPdfShowTheSamePage)
{
    QImage blank(2160, 2790, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Draws the first page in millimetres at 10 dots each, the same scale as the PDFs' pictures.
    // The corner is given in millimetres too.
    const auto screen = [&](double scale = 1, QPointF corner = {}) {
        QImage picture = blank;
        QPainter painter(&picture);
        painter.translate(10 * corner);
        painter.scale(10 * scale, 10 * scale);
        paintPage(painter, window.report(), 0);
        painter.end();
        return picture;
    };
    withFile("quickExport", path("exported.pdf"));
    print("oficina");
    // Makes sure that the measure notices the sample at all, since a blank page would otherwise
    // pass for a good one.
    EXPECT_GT(difference(screen(), blank), 0.01);
    EXPECT_LT(difference(screen(), firstPageOf(path("exported.pdf"))), 0.0005);
    EXPECT_LT(difference(screen(), firstPageOf(onlyJob().pdf)), 0.0005);

    // Legal on Letter: 356 mm in the 273 that the printer reaches, and centred.
    setUpPage("2", "0");
    print("carta");
    // The page shrinks to about 166 mm in width, which leaves some 25 mm at each side of the
    // sheet.
    EXPECT_LT(difference(screen(273.0 / 356, {25.1, 3.2}), firstPageOf(onlyJob().pdf)), 0.0005);
}

TEST_F(Printing, TheJobAsksForTheReportsPaperAndASmallerSheetGetsTheWholePage)
{
    constexpr auto letter = "0", oficio = "1", legal = "2", upright = "0", onItsSide = "1";
    const struct {
        // Paper and orientation are places in the lists of the page setup, whereas `queue` and
        // `picked` are beginnings of entries.
        const char* paper;
        const char* orientation;
        const char* queue;
        /// The paper picked in the printer's properties. Empty when they are only confirmed.
        std::optional<QString> picked;
        QString media;
        // The sheet's size, then the corner where the foot ends. At full size that is 9 mm above
        // the lower edge: 270 of 279, 321 of 330, 347 of 356.
        QString measures;
    } cases[] = {
        {letter, upright, "oficina", {}, "Letter", "216x279 to 42,270"},
        {oficio, upright, "oficina", {}, "Oficio", "216x330 to 42,321"},
        {legal, upright, "oficina", {}, "Legal", "216x356 to 42,347"},
        {legal, upright, "oficina", "", "Legal", "216x356 to 42,347"},
        {legal, onItsSide, "oficina", {}, "Legal", "356x216 to 42,207"},
        {legal, upright, "cruda", {}, "Legal", "216x356 to 42,347"},
        {letter, upright, "oficina", "Legal", "Legal", "216x356 to 42,270"},
        // Scaled to what the printer reaches, which leaves out 3.2 mm at each edge.
        {legal, upright, "carta", {}, "Letter", "216x279 to 57,269"},
        {legal, onItsSide, "carta", {}, "Letter", "279x216 to 35,162"},
        {oficio, upright, "oficina", "A4", "A4", "210x297 to 47,286"},
    };
    // A larger sheet leaves the page as it is: Letter printed on Legal still ends at 42,270. A
    // smaller one shrinks it: on A4 the foot of an Oficio page ends at 286 and not at 321.
    for (const auto& each : cases) {
        setUpPage(each.paper, each.orientation);
        print(each.queue, [&](QDialog& dialog) {
            // Without a pick the properties stay closed, and the report's own paper has to reach
            // the job.
            if (!each.picked)
                return;
            inProperties(dialog, [&](QDialog& properties) {
                if (!each.picked->isEmpty())
                    pick(properties, "pageSizeCombo", *each.picked);
            });
        });
        const PrintServer::Job job = onlyJob();
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(job.attributes["media"], each.media);
        EXPECT_EQ(measuresOf(job.pdf), each.measures);
        // Whatever the sheet, all thirty pages must arrive with their foot.
        EXPECT_EQ(pdfPages(job.pdf).filter("fin").size(), 30);
    }
}

TEST_F(Printing, TheDialogsChoicesTakeEffect)
{
    print("oficina", [&](QDialog& dialog) {
        chooseRange(dialog, 4, 6);
        control<QSpinBox>(dialog, "copies").setValue(3);
        set(dialog, "collate", "1");
        set(dialog, "reverse", "1");
        press(dialog, "duplexLong");
        inProperties(dialog, [](QDialog& properties) {
            pick(properties, "pagesPerSheetCombo", "2");
            control<QSpinBox>(properties, "jobPrioritySpinBox").setValue(70);
        });
    });
    PrintServer::Job job = onlyJob();
    // Range and order are already carried out in the PDF, which holds each page once. Copies,
    // sides and pages per sheet go along as attributes for the print server.
    EXPECT_EQ(pageNumbersOf(job.pdf), "6 5 4");
    for (const auto& [name, value] : {std::pair{"job-name", "Velmar"},
                                      {"copies", "3"},
                                      {"Collate", "true"},
                                      {"sides", "two-sided-long-edge"},
                                      {"number-up", "2"},
                                      {"job-priority", "70"}})
        EXPECT_EQ(job.attributes[name], value) << name;

    view.goToPage(6);
    print("carta", [](QDialog& dialog) { press(dialog, "printCurrentPage"); });
    job = onlyJob();
    EXPECT_THAT(job.attributes["job-printer-uri"], Has("/carta"));
    // The view's page 6 is the seventh, and the foot counts from 1.
    EXPECT_EQ(pageNumbersOf(job.pdf), "7");
    // Nobody asked for grey, so the dark blue logo keeps its colour.
    EXPECT_FALSE(firstPageOf(job.pdf).allGray());

    print("oficina", [](QDialog& dialog) {
        chooseRange(dialog, 4, 9);
        pick(dialog, "pageSetCombo", "Páginas impares");
        set(dialog, "reverse", "1");
    });
    job = onlyJob();
    // Of pages 4 to 9 the odd ones are 5, 7 and 9, here in reverse.
    EXPECT_EQ(pageNumbersOf(job.pdf), "9 7 5");
    // The PDF already holds the chosen pages only. If the attribute went along, the server would
    // choose among them a second time.
    EXPECT_FALSE(job.attributes.contains("page-set"));

    setUpPage("1", "0");
    print(toFile, [&](QDialog& dialog) {
        set(dialog, "filename", path("Nomina 15.12.2026"));
        chooseRange(dialog, 4, 5);
        control<QSpinBox>(dialog, "copies").setValue(2);
        set(dialog, "collate", "0");
        press(dialog, "grayscale");
    });
    const QString file = path("Nomina 15.12.2026.pdf");
    // No server makes the copies of a file, so they are in the PDF itself, each page twice in a
    // row because collating is off.
    EXPECT_EQ(pageNumbersOf(file), "4 4 5 5");
    EXPECT_EQ(measuresOf(file), "216x330 to 42,321");
    EXPECT_TRUE(firstPageOf(file).allGray());
    // Printing to a file must not send a job as well.
    EXPECT_THAT(server.takeJobs(), IsEmpty());
}

TEST_F(Printing, AJobThatIsNotWholeOrNotTakenIsReportedWithTheReason)
{
    // The general sentence and the particular reason have to stand in the same message.
    const auto failedFor = [](const char* reason) {
        return testing::AllOf(Has("No se pudo imprimir el reporte."), Has(reason));
    };
    // From now on the queue takes no jobs, and the reason shown has to name it.
    ASSERT_EQ(runProgram("/usr/sbin/cupsreject", {"carta"}).status, 0);
    print("carta");
    EXPECT_THAT(message(), failedFor("carta"));
    {
        // The full disk hits the way to the printer and the way to a file alike. It ends with this
        // block, so the cancelled print below has room.
        const FullDisk disk(8000);
        print("oficina");
        EXPECT_THAT(message(), failedFor("No se pudo escribir"));
        print(toFile, [&](QDialog& dialog) { set(dialog, "filename", path("printed.pdf")); });
        EXPECT_THAT(message(), failedFor("No se pudo escribir"));
    }
    pilot.onProgress = [](QDialog& progress) { dynamic_cast<QProgressDialog&>(progress).cancel(); };
    print("oficina");
    // Cancelling is the user's own choice and no failure, so nothing is reported, and no part of
    // the job may reach the server.
    EXPECT_EQ(message(), "");
    EXPECT_THAT(server.takeJobs(), IsEmpty());
}

} // namespace
} // namespace tests
