#pragma once

#include "platform/bands/PdfExport.h"
#include "platform/ui/Dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QToolBar;

namespace bands {

class PageView;

/// The modal window in which a report is read, printed, exported and saved.
class PreviewWindow : public platform::Dialog {
    Q_OBJECT

public:
    /// Runs the report on a given page.
    using Preparer = std::function<PreparedReport(const PageSetup&)>;

    /// Runs the report at once, and again whenever the user changes the page.
    PreviewWindow(const PageSetup& page, Preparer prepare, PdfExport pdf);

    const PreparedReport& report() const { return m_report; }

    /// Stays open while an export runs.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* addCommand(const char* name, const QString& text, const QKeySequence& shortcut,
                        const std::function<void()>& command);
    void addFileCommands();
    void addZoomCommands();
    void addViewCommands();
    void addNavigator();
    QWidget* createFindBar();

    void setReport(PreparedReport report);
    void showPosition();
    void chooseZoom();
    void findNext();

    void print();
    void openReport();
    void saveReportAs();
    void exportPdf();
    void writePdf(const PreparedReport& pages, const QString& path, const QString& activity);
    void changePage();

    PageSetup m_page;
    Preparer m_prepare;
    PdfExport m_pdf;
    PreparedReport m_report;
    bool m_exporting = false;

    QToolBar* m_toolBar;
    PageView* m_view;
    QListWidget* m_outline;
    QComboBox* m_zoom;
    QSpinBox* m_pageNumber;
    QLabel* m_pageCount;
    QLineEdit* m_findText;
    QLabel* m_findResult;
    QWidget* m_findBar = nullptr;
    QAction* m_pageSetup = nullptr;
};

} // namespace bands
