#pragma once

#include "platform/bands/PreparedReport.h"
#include "platform/os/PrintQueue.h"

class QWidget;

namespace bands {

struct PrintJob {
    /// The chosen pages in their order, each whole on the paper that the job asks for.
    PreparedReport sheets;
    /// Empty unless the user prints to a file.
    QString file;
    QString queue;
    platform::PrintOptions options;
};

/// Shows the print dialog, which proposes the report's paper if the printer has it. Nothing when
/// the user cancels. Throws when the choices leave no page.
std::optional<PrintJob> askPrintJob(QWidget* owner, const PreparedReport& report, int currentPage);

} // namespace bands
