#pragma once

#include "platform/ui/Controls.h"

#include <QPointer>

namespace velmar {

/// A button that lets the user pick a day from a calendar, and then runs onClick.
class TVsFecha : public platform::GlyphButton {
    Q_OBJECT

public:
    static constexpr auto noDate = "Unknown";

    /// The day picked, in the short date format, or noDate.
    QString dateText = noDate;
    /// The calendar opens on the date in this edit, or on today.
    QPointer<QLineEdit> companion;

    void performClick() override;
};

} // namespace velmar
