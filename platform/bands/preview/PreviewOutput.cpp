#include "platform/bands/preview/PreviewWindow.h"

#include "platform/bands/PagePainter.h"
#include "platform/bands/ReportFile.h"
#include "platform/bands/preview/PageSetupDialog.h"
#include "platform/bands/preview/PageView.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopedValueRollback>

// The preview's commands that print, write or read the report.

using namespace platform;

namespace bands {
namespace {

FileDialog preparedReportDialog(const QString& title)
{
    return {.title = title, .filter = "Reporte preparado (*.vrp)", .defaultExtension = "vrp"};
}

} // namespace

void PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(application().title);
    setUpPrinter(printer, m_report);

    QPrintDialog dialog(&printer, this);
    dialog.setOption(QPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, m_report.pageCount());
    // The second way to give a range has no Spanish label, and leaves the choosing to CUPS.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* control = dialog.findChild<QWidget*>(name))
            control->hide();
    }
    if (runModal(dialog) != Accepted)
        return;

    const std::vector<int> pages =
        chosenPages(printer, m_report.pageCount(), m_view->currentPage());
    if (printer.outputFileName().isEmpty()) {
        printPages(printer, m_report, pages);
        return;
    }
    // Qt's own printing to a file overlooks a full disk, and has emptied the earlier file by then.
    PreparedReport chosen{m_report.paper, {}, m_report.images, {}};
    for (const int page : pages)
        chosen.pages.push_back(m_report.pages[page]);
    writePdf(chosen, printer.outputFileName());
}

void PreviewWindow::openReport()
{
    FileDialog dialog = preparedReportDialog("Abrir reporte preparado");
    if (!dialog.askToOpen())
        return;
    setReport(loadReport(dialog.fileName));
    // Another page needs a new run, and that would show the present data, not the file's.
    m_pageSetup->setEnabled(false);
}

void PreviewWindow::saveReportAs()
{
    FileDialog dialog = preparedReportDialog("Guardar reporte preparado");
    if (dialog.askToSave())
        saveReport(m_report, dialog.fileName);
}

void PreviewWindow::exportPdf()
{
    FileDialog dialog{.title = "Exportar a PDF",
                      .filter = "Documento PDF (*.pdf)",
                      .defaultExtension = "pdf",
                      .confirmsOverwrite = m_pdf.confirmsOverwrite};
    if (dialog.askToSave())
        writePdf(m_report, dialog.fileName);
}

void PreviewWindow::writePdf(const PreparedReport& pages, const QString& path)
{
    const QScopedValueRollback exporting(m_exporting, true);
    // One step more than there are pages: the window stays until the file is closed.
    QProgressDialog progress("Exportando a PDF…", "Cancelar", 0, pages.pageCount() + 1, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();

    QDeadlineTimer nextUpdate;
    m_pdf.write(pages, path, [&](int pagesDone) {
        if (nextUpdate.hasExpired()) {
            progress.setValue(pagesDone);
            QCoreApplication::processEvents(); // For the click on "Cancelar".
            nextUpdate.setRemainingTime(100);
        }
        return !progress.wasCanceled();
    });
}

void PreviewWindow::changePage()
{
    if (const std::optional<PageSetup> page = askPageSetup(m_page)) {
        setReport(m_prepare(*page));
        m_page = *page;
    }
}

} // namespace bands
