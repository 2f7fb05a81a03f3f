/*
 * Lets the user pick a day in a modal calendar, stores it as text and only then passes the click
 * to the base button, so that its handler finds the new text.
 */
#include "velmar/core/TVsFecha.h"

#include "platform/data/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Layouts.h"

#include <QCalendarWidget>

using namespace platform;

namespace velmar {

void TVsFecha::performClick()
{
    const auto shown = tryParseDateTime(companion ? companion->text() : QString());
    auto* calendar = new QCalendarWidget;
    calendar->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(shown.value_or(DateTime::today()).date());
    calendar->setMinimumSize(280, 200);

    Dialog dialog(frontWindow(), "calendar");
    dialog.setWindowTitle("Fecha");
    fill(&dialog, column({calendar, dialog.createButtons()}), {10, 10, 10, 10});
    bindEvent(calendar, &QCalendarWidget::activated, &dialog, [&] { dialog.accept(); });

    // Cancelling drops an earlier pick as well. The click goes on either way, so the handler has
    // to test for noDate.
    dateText = dialog.showModal() ? dateToText(DateTime(calendar->selectedDate())) : noDate;
    GlyphButton::performClick();
}

} // namespace velmar
