#include "tests/support/Pdf.h"
#include "tests/support/Testing.h"

#include "platform/bands/PagePainter.h"
#include "platform/bands/ReportFile.h"
#include "platform/bands/preview/PageView.h"
#include "platform/bands/preview/PreviewWindow.h"
#include "platform/os/Files.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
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
    PreparedReport report{
        .paper = paper, .pages = {}, .images = {}, .outline = {{"Fin", pages - 1, 20}}};
    report.images.emplace_back(60, 40, QImage::Format_RGB32).fill(Qt::darkBlue);
    for (int number = 1; number <= pages; ++number) {
        Page& page = report.pages.emplace_back();
        page.boxes = {{10, 40, 196, 6, qRgb(204, 204, 204)}, {60, 90, 81, 0}};
        page.pictures = {{QRectF(10, 5, 30, 20), 0}};
        page.addText(50, 15, {20, true}, u"Compañía Ñandú");
        page.addText(12, 70, {20, false}, QString("Hoja %1 fin").arg(number));
    }
    return report;
}

/// The part of the pixels that differ clearly once both pictures are made coarse.
double difference(const QImage& left, const QImage& right)
{
    const QImage first = left.scaled(108, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage second = right.scaled(108, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int different = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            different += std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x, y))) > 60;
    }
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

    void withFile(const char* command, const QString& file)
    {
        inDialog([&] { press(window, command); },
                 [&](QDialog& dialog) { chooseFile(dialog, file); });
    }

    QImage firstPageOf(const QString& pdf)
    {
        runProgram("pdftoppm", {"-png", "-r", "254", "-singlefile", pdf, path("picture")});
        return QImage(path("picture.png"));
    }

    PreviewWindow window{{{216, 279}, {10, 5, 10, 5}},
                         [](const PageSetup& page) {
                             if (page.margins.left() > 20)
                                 throw Exception("no cabe");
                             return sampleReport(page.paper, 30);
                         },
                         {.author = "Autora", .subject = "Asunto"}};
    PageView& view = control<PageView>(window, "pages");
};

TEST_F(Preview, NavigatesByButtonsNumberAndOutline)
{
    const std::pair<const char*, int> steps[] = {
        {"next", 1}, {"last", 29}, {"next", 29}, {"prior", 28}, {"first", 0}};
    for (const auto& [button, page] : steps) {
        press(window, button);
        EXPECT_EQ(view.currentPage(), page) << button;
    }
    control<QSpinBox>(window, "pageNumber").setValue(12);
    EXPECT_EQ(view.currentPage(), 11);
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
    EXPECT_EQ(view.zoom(), 0.5);
    EXPECT_EQ(view.currentPage(), 9);

    const int before = view.verticalScrollBar()->value();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {200, 200});
    QTest::mouseMove(view.viewport(), {200, 150});
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {200, 150});
    EXPECT_EQ(view.verticalScrollBar()->value(), before + 50);

    press(window, "zoomTool");
    QTest::mouseClick(view.viewport(), Qt::LeftButton);
    EXPECT_EQ(view.zoom(), 0.75);
}

TEST_F(Preview, FindGoesToEachMatchMarksItAndWrapsRound)
{
    view.goToPage(28);
    press(window, "find");
    set(window, "findText", "HOJA 3");
    for (const int page : {29, 2, 29}) {
        press(window, "findNext");
        EXPECT_EQ(view.currentPage(), page);
    }
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(shown.bits()),
                           shown.width() * shown.height());
    EXPECT_GT(std::ranges::count(pixels, qRgb(255, 255, 0)), 500);

    set(window, "findText", "ausente");
    press(window, "findNext");
    EXPECT_EQ(control<QLabel>(window, "findResult").text(), "No se encontró el texto.");
}

TEST_F(Preview, PageSetupRunsTheReportAgainOrKeepsIt)
{
    const auto setUpPage = [&](const char* paper, double leftMargin) {
        inDialog([&] { press(window, "pageSetup"); },
                 [&](QDialog& dialog) {
                     set(dialog, "paper", paper);
                     control<QDoubleSpinBox>(dialog, "left").setValue(leftMargin);
                     dialog.accept();
                 });
    };
    setUpPage("1", 10);
    EXPECT_EQ(window.report().paper, QSizeF(216, 330));
    setUpPage("0", 40);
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
    for (const char* fact :
         {"Author: Autora", "Subject: Asunto", "Encrypted: no", "612.283 x 790.866"})
        EXPECT_THAT(info, Has(fact));
    const QString fonts = runProgram("pdffonts", {path("r.pdf")}).output;
    EXPECT_EQ(fonts.count(QRegularExpression("LiberationSans.* yes yes yes")), 2);
    EXPECT_EQ(readFile(path("r.pdf")).count("/Subtype /Image"), 1);
}

TEST_F(Preview, ScreenPrinterAndPdfShowTheSamePage)
{
    withFile("quickExport", path("exported.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path("printed.pdf"));
    setUpPrinter(printer, window.report());
    printPages(printer, window.report(), {0, 6});
    EXPECT_THAT(pdfPages(path("printed.pdf")), ElementsAre(Has("Hoja 1"), Has("Hoja 7")));

    QImage screen(2160, 2790, QImage::Format_RGB32);
    screen.fill(Qt::white);
    const QImage blank = screen.copy();
    QPainter painter(&screen);
    painter.scale(10, 10);
    paintPage(painter, window.report(), 0);

    EXPECT_GT(difference(screen, blank), 0.01);
    EXPECT_LT(difference(screen, firstPageOf(path("exported.pdf"))), 0.0005);
    EXPECT_LT(difference(screen, firstPageOf(path("printed.pdf"))), 0.0005);
}

TEST_F(Preview, PrintsTheChosenPagesOrSaysThatItCouldNot)
{
    const auto printTo = [&](const QString& file) {
        inDialog([&] { press(window, "print"); },
                 [&](QDialog& dialog) {
                     QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
                     printer.setOutputFileName(file);
                     printer.setFromTo(4, 5);
                     dialog.done(QDialog::Accepted);
                 });
    };
    printTo(path("printed.pdf"));
    EXPECT_THAT(pdfPages(path("printed.pdf")), ElementsAre(Has("Hoja 4"), Has("Hoja 5")));
    printTo(path("missing/printed.pdf"));
    EXPECT_THAT(message(), Has("No se pudo escribir"));

    QPrinter broken;
    broken.setOutputFileName(path("missing/printed.pdf"));
    EXPECT_EQ(failureOf([&] { printPages(broken, window.report(), {0}); }),
              "No se pudo imprimir el reporte.");
}

TEST_F(Preview, AFailedOrCancelledExportLeavesTheEarlierFile)
{
    QDir().mkdir(path("out"));
    for (const auto& [command, file] :
         {std::pair{"quickExport", "out/r.pdf"}, {"save", "out/r.vrp"}}) {
        replaceFile(path(file), "earlier");
        const FullDisk disk(3000);
        pilot.answer = QMessageBox::Yes;
        withFile(command, path(file));
        EXPECT_THAT(message(), Has("No se pudo escribir")) << command;
        EXPECT_EQ(readFile(path(file)), "earlier");
    }
    EXPECT_THAT(failureOf([&] { PdfExport().write(window.report(), path("missing/r.pdf")); }),
                Has("No se pudo escribir"));

    pilot.onProgress = [](QDialog& progress) { dynamic_cast<QProgressDialog&>(progress).cancel(); };
    withFile("quickExport", path("out/r.pdf"));

    EXPECT_EQ(readFile(path("out/r.pdf")), "earlier");
    EXPECT_THAT(QDir(path("out")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("r.pdf", "r.vrp"));
}

TEST_F(Preview, ANameGetsItsExtensionBeforeTheQuestionAboutOverwriting)
{
    QDir().mkdir(path("out"));
    replaceFile(path("out/Nomina Dic. 2026"), "another file");
    withFile("quickExport", path("out/Nomina 15.12.2026"));
    withFile("quickExport", path("out/MAYO.PDF"));
    withFile("save", path("out/Nomina Dic. 2026"));
    EXPECT_EQ(message(), "");
    EXPECT_THAT(QDir(path("out")).entryList(QDir::Files),
                ElementsAre("MAYO.PDF", "Nomina 15.12.2026.pdf", "Nomina Dic. 2026",
                            "Nomina Dic. 2026.vrp"));

    pilot.answer = QMessageBox::Yes;
    withFile("save", path("out/Nomina Dic. 2026"));
    EXPECT_THAT(message(), Has("Nomina Dic. 2026.vrp"));
}

TEST_F(Preview, OpensWhatItSavedAndRefusesAnythingElse)
{
    withFile("save", path("saved.vrp"));
    const PreparedReport loaded = loadReport(path("saved.vrp"));
    EXPECT_TRUE(loaded.pages == window.report().pages && loaded.images == window.report().images &&
                loaded.outline == window.report().outline);

    const QByteArray good = readFile(path("saved.vrp"));
    QByteArray flipped = good;
    flipped[good.size() / 2] ^= 1;
    PreparedReport pointsOutside = sampleReport({100, 100}, 1);
    pointsOutside.pages[0].texts[0].length = 5000;
    saveReport(pointsOutside, path("bad.vrp"));
    for (const QByteArray& bad : {readFile(path("bad.vrp")), flipped, good.chopped(9),
                                  good.left(30), QByteArray("%PDF-1.5"), QByteArray()}) {
        replaceFile(path("bad.vrp"), bad);
        withFile("open", path("bad.vrp"));
        EXPECT_THAT(message(), Has("bad.vrp"));
        EXPECT_EQ(window.report().pageCount(), 30);
    }

    // A terabyte that takes no room on the disk, and could not be read into memory.
    ASSERT_TRUE(QFile::resize(path("bad.vrp"), qint64(1) << 40));
    withFile("open", path("bad.vrp"));
    EXPECT_THAT(message(), Has("no es un reporte preparado"));

    view.goToPage(29);
    saveReport(sampleReport({100, 100}, 2), path("other.vrp"));
    withFile("open", path("other.vrp"));
    EXPECT_EQ(control<QLabel>(window, "pageCount").text(), "de 2");
    EXPECT_FALSE(control<QAction>(window, "pageSetup").isEnabled());
}

} // namespace
} // namespace tests
