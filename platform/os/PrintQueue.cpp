#include "platform/os/PrintQueue.h"

#include "platform/data/Exception.h"

#include <QFile>

#include <cups/cups.h>

namespace platform {

void sendToPrintQueue(const QString& queue, const QString& pdf, const QString& title,
                      const PrintOptions& options)
{
    cups_option_t* list = nullptr;
    int count = 0;
    for (const auto& [name, value] : options.asKeyValueRange())
        count = cupsAddOption(qUtf8Printable(name), qUtf8Printable(value), count, &list);

    // In "queue/instance" the instance is only a set of options that the user has saved.
    const int job = cupsPrintFile(qUtf8Printable(queue.section('/', 0, 0)), QFile::encodeName(pdf),
                                  qUtf8Printable(title), count, list);
    cupsFreeOptions(count, list);
    if (job == 0)
        throw Exception(QString::fromUtf8(cupsLastErrorString()));
}

} // namespace platform
