/*
 * Builds the preview window around one prepared report and keeps its controls in step with the
 * page view. Commands and fields ask the view to move, zoom or mark a text; when the view signals
 * a change, showPosition writes its page and zoom back into the bar. The outline, the search and
 * the view all work on m_report, so a new report has to come in through setReport, which refreshes
 * the list and the view together.
 */
#include "platform/bands/preview/PreviewWindow.h"

#include "platform/bands/preview/PageView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layouts.h"

#include <QActionGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

// The window and its controls. What its commands do with printers and files is in
// PreviewOutput.cpp.

using namespace platform;

namespace bands {
namespace {

// Both a list entry and the text that chooseZoom compares the choice with.
constexpr auto pageWidthZoom = "Ancho de página";
constexpr auto wholePageZoom = "Página completa";

} // namespace

// The report runs here, through the member m_prepare, since the parameter has been moved from by
// then. This relies on m_prepare being declared before m_report.
PreviewWindow::PreviewWindow(const PageSetup& page, Preparer prepare, PdfExport pdf)
    : Dialog(frontWindow(), "preview"), m_page(page), m_prepare(std::move(prepare)),
      m_pdf(std::move(pdf)), m_report(m_prepare(page)), m_toolBar(new QToolBar),
      m_view(named<PageView>("pages")), m_outline(named<QListWidget>("outlineList")),
      m_zoom(named<QComboBox>("zoom")), m_pageNumber(named<QSpinBox>("pageNumber")),
      m_pageCount(named<QLabel>("pageCount")), m_findText(named<QLineEdit>("findText")),
      m_findResult(named<QLabel>("findResult"))
{
    setWindowTitle("Vista preliminar");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // On a screen with 1024 by 768 available this gives 942 by 707.
    resize(QSize(1100, 860).boundedTo(screen()->availableSize() * 0.92));

    m_toolBar->setIconSize({20, 20});
    addFileCommands();
    addZoomCommands();
    addViewCommands();
    addNavigator();

    m_outline->setUniformItemSizes(true);
    // A row's number is also its entry's index in the outline, because setReport adds the titles
    // in that order. Without a current row the number is -1.
    const auto followOutline = [this] {
        if (m_outline->currentRow() >= 0) {
            const OutlineEntry& entry = m_report.outline.at(m_outline->currentRow());
            m_view->goToPage(entry.page, entry.y);
        }
    };
    bindEvent(m_outline, &QListWidget::itemSelectionChanged, this, followOutline);
    // Clicking the row already selected changes no selection, but must still lead back to its
    // place after scrolling away.
    bindEvent(m_outline, &QListWidget::itemClicked, this, followOutline);
    // Bound before setReport, so that a change signalled while the report is being set already
    // reaches the bar.
    bindEvent(m_view, &PageView::viewChanged, this, [this] { showPosition(); });
    setReport(std::move(m_report));

    auto* splitter = new QSplitter;
    splitter->addWidget(m_outline);
    splitter->addWidget(m_view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 860});
    m_findBar = createFindBar();
    fill(this, column({m_toolBar, m_findBar, {splitter, 1}}, 0));
    m_outline->hide();
    m_findBar->hide();
    m_view->setFocus();
}

QAction* PreviewWindow::addCommand(const char* name, const QString& text,
                                   const QKeySequence& shortcut,
                                   const std::function<void()>& command)
{
    auto* action = named<QAction>(name, standardIcon(name), text, this);
    action->setShortcut(shortcut);
    if (!shortcut.isEmpty())
        action->setToolTip(
            QString("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    bindEvent(action, &QAction::triggered, this, command);
    m_toolBar->addAction(action);
    addAction(action); // Keeps the shortcut alive when the bar is too narrow for the button.
    return action;
}

void PreviewWindow::addFileCommands()
{
    addCommand("print", "Imprimir", QKeySequence::Print, [this] { print(); });
    addCommand("open", "Abrir reporte preparado", QKeySequence::Open, [this] { openReport(); });
    addCommand("save", "Guardar reporte preparado", QKeySequence::Save, [this] { saveReportAs(); });

    auto* formats = new QMenu(this);
    auto* pdf = named<QAction>("exportPdf", "Documento PDF…", this);
    bindEvent(pdf, &QAction::triggered, this, [this] { exportPdf(); });
    formats->addAction(pdf);
    // The menu belongs on the button that the bar made for the action. The command is empty
    // because a click only opens the menu.
    auto* list = qobject_cast<QToolButton*>(
        m_toolBar->widgetForAction(addCommand("export", "Exportar", {}, [] {})));
    list->setMenu(formats);
    list->setPopupMode(QToolButton::InstantPopup);

    addCommand("quickExport", "Exportar a PDF", Qt::CTRL | Qt::Key_E, [this] { exportPdf(); });
    m_toolBar->addSeparator();
}

void PreviewWindow::addZoomCommands()
{
    addCommand("zoomOut", "Alejar", QKeySequence::ZoomOut, [this] { m_view->zoomOut(); });
    m_zoom->addItems(
        {"25 %", "50 %", "75 %", "100 %", "150 %", "200 %", "400 %", pageWidthZoom, wholePageZoom});
    m_zoom->setEditable(true);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    // Qt's own completer would turn a typed 15 into "150 %".
    m_zoom->setCompleter(nullptr);
    m_zoom->setToolTip("Zoom");
    bindEvent(m_zoom, &QComboBox::activated, this, [this] { chooseZoom(); });
    // With NoInsert, typed text that matches no entry does not raise activated, so Return needs
    // its own binding.
    bindEvent(m_zoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { chooseZoom(); });
    m_toolBar->addWidget(m_zoom);
    addCommand("zoomIn", "Acercar", QKeySequence::ZoomIn, [this] { m_view->zoomIn(); });
    m_toolBar->addSeparator();
}

void PreviewWindow::addViewCommands()
{
    addCommand("find", "Buscar", QKeySequence::Find, [this] {
        m_findBar->show();
        m_findText->setFocus();
        m_findText->selectAll();
    });
    addCommand("outline", "Esquema", {}, [this] {
        // The list starts hidden and the action unchecked, so toggling both on each click keeps
        // them in step.
        m_outline->setVisible(m_outline->isHidden());
    })->setCheckable(true);
    m_pageSetup = addCommand("pageSetup", "Configurar página", {}, [this] { changePage(); });
    addCommand("edit", "Editar página", {}, [] {})->setEnabled(false);
    m_toolBar->addSeparator();

    auto* tools = new QActionGroup(this);
    const auto addTool = [&](const char* name, const QString& text, PageView::Tool tool) {
        QAction* action = addCommand(name, text, {}, [=, this] { m_view->setTool(tool); });
        action->setCheckable(true);
        // The same tool that PageView starts with; setChecked does not trigger the command, so
        // setTool is not called here.
        action->setChecked(tool == PageView::Tool::Hand);
        tools->addAction(action);
    };
    addTool("handTool", "Mano: arrastrar la página", PageView::Tool::Hand);
    addTool("zoomTool", "Lupa: clic acerca, clic derecho aleja", PageView::Tool::Zoom);
    m_toolBar->addSeparator();
}

void PreviewWindow::addNavigator()
{
    const auto turn = [this](int pages) { m_view->goToPage(m_view->currentPage() + pages); };
    // A whole page count passes the start from anywhere: in 10 pages, index 4 becomes -6. goToPage
    // therefore has to accept pages outside the report. The count is read on the click, so it fits
    // a report opened later.
    addCommand("first", "Primera página", {}, [=, this] { turn(-m_report.pageCount()); });
    addCommand("prior", "Página anterior", {}, [=] { turn(-1); });

    m_pageNumber->setButtonSymbols(QSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignRight);
    // Otherwise typing 12 would first go to page 1.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setMinimumWidth(48);
    m_pageNumber->setToolTip("Número de página");
    bindEvent(m_pageNumber, &QSpinBox::valueChanged, this,
              [this] { m_view->goToPage(m_pageNumber->value() - 1); });
    m_toolBar->addWidget(m_pageNumber);
    m_pageCount->setMargin(4);
    m_toolBar->addWidget(m_pageCount);

    addCommand("next", "Página siguiente", {}, [=] { turn(1); });
    addCommand("last", "Última página", {}, [=, this] { turn(m_report.pageCount()); });
    m_toolBar->addSeparator();
    addCommand("close", "Cerrar", {}, [this] { reject(); });
}

QWidget* PreviewWindow::createFindBar()
{
    auto* next = named<GlyphButton>("findNext", "&Siguiente");
    next->onClick = [this] { findNext(); };
    bindEvent(m_findText, &QLineEdit::returnPressed, this, next->onClick);
    bindEvent(m_findText, &QLineEdit::textChanged, this, [this] {
        // Without a mark, findNext starts again from the current page.
        m_view->setMark({});
        m_findResult->clear();
    });
    m_findText->setMinimumWidth(240);
    return fill(new QWidget, row({new QLabel("Buscar:"), m_findText, next, {m_findResult, 1}}),
                {6, 3, 6, 3});
}

void PreviewWindow::setReport(PreparedReport report)
{
    // Must come before the report is replaced. Clearing can signal a changed selection while the
    // old row is still current, and followOutline would then look up, say, row 7 in a new outline
    // of 5 entries.
    m_outline->clear();
    m_report = std::move(report);
    for (const OutlineEntry& entry : m_report.outline)
        m_outline->addItem(entry.title);
    m_view->setReport(&m_report);
}

void PreviewWindow::showPosition()
{
    // Otherwise setValue would call goToPage, whose default height is 0, and scrolling to the
    // middle of a page would jump back to its top.
    const QSignalBlocker onlyShowing(m_pageNumber);
    m_pageNumber->setRange(1, m_report.pageCount());
    m_pageNumber->setValue(m_view->currentPage() + 1);
    m_pageCount->setText(QString("de %1").arg(m_report.pageCount()));
    m_zoom->setEditText(QString("%1 %").arg(qRound(m_view->zoom() * 100)));
}

// Reads "150 %" as 150 and sets a zoom of 1.5. Text that is no whole number, such as "12.5",
// converts to 0 and leaves the zoom alone.
void PreviewWindow::chooseZoom()
{
    const QString choice = m_zoom->currentText();
    if (choice == pageWidthZoom)
        m_view->zoomToPageWidth();
    else if (choice == wholePageZoom)
        m_view->zoomToWholePage();
    else if (const int percent = QString(choice).remove('%').toInt(); percent > 0)
        m_view->setZoom(percent / 100.0);
    // Replaces a rejected entry, or the name of a fit, with the zoom now in force.
    showPosition();
}

void PreviewWindow::findNext()
{
    // Continues from the last match, or from the current page if nothing is marked.
    const TextMatch after = m_view->mark().value_or(TextMatch{.page = m_view->currentPage()});
    const std::optional<TextMatch> match = findText(m_report, m_findText->text(), after);
    // A failed search also removes the old mark, so the next one starts from the current page.
    m_view->setMark(match);
    m_findResult->setText(match ? QString("Página %1").arg(match->page + 1)
                                : "No se encontró el texto.");
}

void PreviewWindow::reject()
{
    // writePdf processes events as it works, so a request to close can arrive halfway. It is
    // dropped, not kept for later.
    if (!m_exporting)
        Dialog::reject();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    // With the find bar open, Escape closes only the bar; the next one goes to the dialog.
    if (event->key() != Qt::Key_Escape || m_findBar->isHidden()) {
        Dialog::keyPressEvent(event);
        return;
    }
    m_findBar->hide();
    m_view->setMark({});
    m_view->setFocus();
}

} // namespace bands
