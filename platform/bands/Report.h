#pragma once

#include "platform/bands/Engine.h"
#include "platform/bands/PdfExport.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace bands {

/// A report component: a layout, the data it prints and the window that shows it.
class TfrxReport : public QObject {
    Q_OBJECT

public:
    /// Makes the layout in its stored state. Every run gets a fresh one, so that nothing a script
    /// has counted or changed reaches the next run.
    using LayoutMaker = std::function<std::shared_ptr<Layout>()>;

    TfrxReport(QObject* owner, const QString& name, LayoutMaker makeLayout);

    std::vector<ReportDataSet> dataSets;
    ValueEvent onGetValue;
    const PdfExport* pdfExport = nullptr;
    /// Runs when the preview window has been created, before it is shown.
    std::function<void(QObject* sender)> onPreview;

    /// Runs the layout, on its own page unless another is given.
    PreparedReport prepare(const std::optional<PageSetup>& page = {}) const;
    /// Runs the layout and shows the preview, until the user closes it.
    void showReport();
    /// Null unless showReport is running.
    QWidget* previewWindow() const { return m_preview; }

private:
    LayoutMaker m_makeLayout;
    QPointer<QWidget> m_preview;
};

} // namespace bands
