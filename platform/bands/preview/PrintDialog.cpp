#include "platform/bands/preview/PrintDialog.h"

#include "platform/data/Exception.h"
#include "platform/os/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

using namespace platform;

namespace bands {
namespace {

/// Papers that differ by no more than this are the same: drivers round to points, reports to
/// millimetres.
constexpr double paperTolerance = 1;

bool fitsOn(QSizeF page, QSizeF sheet)
{
    return page.width() <= sheet.width() + paperTolerance &&
           page.height() <= sheet.height() + paperTolerance;
}

/// Qt's dialog, with the report's paper.
///
/// Qt keeps the paper in a second dialog, "Propiedades", which it makes anew for each printer, at
/// the latest on accepting. That one starts from the queue's paper whatever the QPrinter says, and
/// with some drivers never passes the user's choice on. So the paper is set and read in its list.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter& target, const PreparedReport& report, QWidget* owner)
        : QPrintDialog(&target, owner), m_paper(report.paper)
    {
        const bool landscape = m_paper.width() > m_paper.height();
        if (landscape)
            m_paper.transpose();
        target.setPageSize(QPageSize(m_paper, QPageSize::Millimeter));
        target.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

        setOption(PrintCurrentPage);
        setMinMax(1, report.pageCount());
        // The second way to give a range has no Spanish label, and leaves the choosing to CUPS.
        for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
            if (auto* control = findChild<QWidget*>(name))
                control->hide();
        }

        // The click comes before Qt's question about overwriting.
        if (auto* file = findChild<QLineEdit*>("filename")) {
            bindEvent(findChild<QDialogButtonBox*>(), &QDialogButtonBox::clicked, file,
                      [file] { file->setText(withExtension(file->text(), "pdf")); });
        }
    }

    void accept() override
    {
        QPrintDialog::accept();
        if (const QComboBox* papers = preparePapers()) {
            // A size that the user has typed is not in the list, and the printer has it already.
            if (const auto paper = papers->currentData().value<QPageSize>(); paper.isValid())
                printer()->setPageSize(paper);
        }
        if (const auto* landscape = findChild<QAbstractButton*>("landscape")) {
            printer()->setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
        }
    }

protected:
    void childEvent(QChildEvent* event) override
    {
        if (event->polished() && event->child()->inherits("QPrintPropertiesDialog")) {
            auto* properties = static_cast<QDialog*>(event->child());
            properties->installEventFilter(this);
            bindEvent(properties, &QDialog::accepted, this,
                      [this, properties] { m_confirmedProperties = properties; });
        }
        QPrintDialog::childEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            preparePapers();
        return QPrintDialog::eventFilter(watched, event);
    }

private:
    /// The list of papers, on the report's unless the printer lacks it or the user has chosen.
    QComboBox* preparePapers()
    {
        auto* papers = findChild<QComboBox*>("pageSizeCombo");
        if (!papers || m_confirmedProperties)
            return papers;
        const auto isOfReport = [&](int index) {
            const QSizeF size =
                papers->itemData(index).value<QPageSize>().size(QPageSize::Millimeter);
            return fitsOn(m_paper, size) && fitsOn(size, m_paper);
        };
        if (isOfReport(papers->currentIndex()))
            return papers;
        for (int index = 0; index < papers->count(); ++index) {
            if (isOfReport(index)) {
                papers->setCurrentIndex(index);
                break;
            }
        }
        return papers;
    }

    /// The report's, upright.
    QSizeF m_paper;
    QPointer<QDialog> m_confirmedProperties;
};

PrintOptions optionsOf(const QPrinter& printer)
{
    const QPrinter::DuplexMode duplex = printer.duplex();
    PrintOptions options{{"media", printer.pageLayout().pageSize().key()},
                         {"copies", QString::number(printer.copyCount())},
                         {"Collate", printer.collateCopies() ? "True" : "False"},
                         {"sides", duplex == QPrinter::DuplexNone        ? "one-sided"
                                   : duplex == QPrinter::DuplexShortSide ? "two-sided-short-edge"
                                                                         : "two-sided-long-edge"}};

    // Here the dialog leaves the choices that only CUPS knows, as names and values in turn.
    constexpr auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    const QStringList others = printer.printEngine()->property(cupsOptions).toStringList();
    for (qsizetype name = 0; name + 1 < others.size(); name += 2)
        options[others[name]] = others[name + 1];
    return options;
}

/// The pages, from 0, in the range, order and copies that the printer is set to. `pageSet` keeps
/// the "odd" or "even" places of the range.
std::vector<int> chosenPages(const QPrinter& printer, const QString& pageSet, int pageCount,
                             int currentPage)
{
    std::vector<int> once;
    int place = 0;
    for (int page = 0; page < pageCount; ++page) {
        const bool inRange =
            printer.printRange() == QPrinter::CurrentPage
                ? page == currentPage
                : printer.pageRanges().isEmpty() || printer.pageRanges().contains(page + 1);
        if (!inRange)
            continue;
        ++place;
        const bool leftOut = place % 2 == 1 ? pageSet == "even" : pageSet == "odd";
        if (!leftOut)
            once.push_back(page);
    }
    if (once.empty())
        throw Exception("El reporte no tiene las páginas que se pidió imprimir.");

    std::vector<int> pages;
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    for (int copy = 0; copy < copies; ++copy)
        pages.insert(pages.end(), once.begin(), once.end());
    if (!printer.collateCopies())
        std::sort(pages.begin(), pages.end());
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

/// Puts the pages on the layout's sheet. If that is smaller they shrink to what the printer
/// reaches.
void moveToSheet(PreparedReport& report, QPageLayout layout)
{
    layout.setUnits(QPageLayout::Millimeter);
    const QSizeF page = std::exchange(report.paper, layout.fullRect().size());
    if (fitsOn(page, report.paper))
        return;

    // Which edge is which depends on how the printer turns the page, so the widest counts for all.
    const QMarginsF edges = layout.minimumMargins();
    const double edge = std::max({edges.left(), edges.top(), edges.right(), edges.bottom()});
    const QSizeF shrunk = page.scaled(report.paper - 2 * QSizeF(edge, edge), Qt::KeepAspectRatio);
    const QPointF corner((report.paper.width() - shrunk.width()) / 2, edge);
    for (Page& each : report.pages)
        each.shrink(shrunk.width() / page.width(), corner);
}

void makeGray(PreparedReport& report)
{
    for (QImage& image : report.images)
        image = image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(image.format());
    for (Page& page : report.pages) {
        for (Box& box : page.boxes) {
            if (box.fill)
                box.fill = qRgb(qGray(*box.fill), qGray(*box.fill), qGray(*box.fill));
        }
    }
}

} // namespace

std::optional<PrintJob> askPrintJob(QWidget* owner, const PreparedReport& report, int currentPage)
{
    QPrinter printer;
    PrintDialog dialog(printer, report, owner);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;

    PrintJob job{.sheets = {report.paper, {}, report.images, {}},
                 .file = printer.outputFileName(),
                 .queue = printer.printerName(),
                 .options = optionsOf(printer)};
    // CUPS would count odd and even pages after they have been reversed.
    const QString pageSet = job.options.take("page-set");
    for (const int page : chosenPages(printer, pageSet, report.pageCount(), currentPage))
        job.sheets.pages.push_back(report.pages[page]);
    moveToSheet(job.sheets, printer.pageLayout());
    if (printer.colorMode() == QPrinter::GrayScale)
        makeGray(job.sheets);
    return job;
}

} // namespace bands
