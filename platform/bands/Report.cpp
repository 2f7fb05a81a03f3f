/*
 * Runs a layout against the data sets and shows the result in a modal preview, which gets prepare
 * as a callback to run the report for a given page setup.
 */
#include "platform/bands/Report.h"

#include "platform/bands/preview/PreviewWindow.h"

namespace bands {

TfrxReport::TfrxReport(QObject* owner, const QString& name, LayoutMaker makeLayout)
    : QObject(owner), m_makeLayout(std::move(makeLayout))
{
    setObjectName(name);
}

PreparedReport TfrxReport::prepare(const std::optional<PageSetup>& page) const
{
    const std::shared_ptr<Layout> layout = m_makeLayout();
    layout->page = page.value_or(layout->page);
    return Engine::run(*layout, dataSets, onGetValue);
}

void TfrxReport::showReport()
{
    PreviewWindow window(
        m_makeLayout()->page, [this](const PageSetup& page) { return prepare(page); },
        pdfExport ? *pdfExport : PdfExport());
    // Set before onPreview, so that its handler can use previewWindow(). The QPointer becomes null
    // by itself when the local window is destroyed.
    m_preview = &window;
    if (onPreview)
        onPreview(this);
    window.showModal();
}

} // namespace bands
