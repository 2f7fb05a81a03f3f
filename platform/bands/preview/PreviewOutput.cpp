#include "platform/bands/preview/PreviewWindow.h"

#include "platform/bands/ReportFile.h"
#include "platform/bands/preview/PageSetupDialog.h"
#include "platform/bands/preview/PageView.h"
#include "platform/bands/preview/PrintDialog.h"
#include "platform/data/Exception.h"
#include "platform/ui/Application.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QTemporaryDir>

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
    const std::optional<PrintJob> job = askPrintJob(this, m_report, m_view->currentPage());
    if (!job)
        return;

    // Not through a QPrinter, which overlooks both a full disk and a queue that refuses the job.
    try {
        if (!job->file.isEmpty()) {
            writePdf(job->sheets, job->file, "Imprimiendo…");
            return;
        }
        const QTemporaryDir folder;
        if (!folder.isValid())
            throw Exception("No se pudo crear una carpeta temporal: " + folder.errorString());
        const QString pdf = folder.filePath("reporte.pdf");
        writePdf(job->sheets, pdf, "Imprimiendo…");
        sendToPrintQueue(job->queue, pdf, application().title, job->options);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& failure) {
        throw Exception(QString("No se pudo imprimir el reporte.\n\nDetalle: ") + failure.what());
    }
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
        writePdf(m_report, dialog.fileName, "Exportando a PDF…");
}

void PreviewWindow::writePdf(const PreparedReport& pages, const QString& path,
                             const QString& activity)
{
    const QScopedValueRollback exporting(m_exporting, true);
    // One step more than there are pages: the window stays until the file is closed.
    QProgressDialog progress(activity, "Cancelar", 0, pages.pageCount() + 1, this);
    progress.setWindowTitle(windowTitle());
    progress.setMinimumWidth(320); // Room for the title.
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
