/*
 * Offers four buttons that move through the rows of a data source and are enabled by the current
 * position. The buttons do not update themselves on a click: updateButtons runs once at the start
 * and then on the source's changed signal.
 */
#include "velmar/core/TVNavegador.h"

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layouts.h"

using namespace platform;

namespace velmar {

TVNavegador::TVNavegador(DataSource* source) : m_source(source)
{
    fill(this, row({}, 0));
    const auto addButton = [this](const char* name, void (DataSet::*step)()) {
        auto* button = named<TNavButton>(name);
        button->setIcon(standardIcon(name));
        button->setIconSize({20, 20});
        button->setFocusPolicy(Qt::NoFocus);
        // The data set is looked up at each click, so the buttons follow a source that is given
        // another one.
        bindEvent(button, &QToolButton::clicked, this,
                  [=, this] { (m_source->dataSet()->*step)(); });
        layout()->addWidget(button);
        m_buttons += button;
    };
    addButton("first", &DataSet::first);
    addButton("prior", &DataSet::prior);
    addButton("next", &DataSet::next);
    addButton("last", &DataSet::last);

    bindEvent(source, &DataSource::changed, this, [this] { updateButtons(); });
    updateButtons();
}

void TVNavegador::setHints(const QStringList& hints)
{
    m_hints = hints;
    // Of the twelve standard hints the first four are used; a list that is too short leaves empty
    // hints.
    for (qsizetype index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setToolTip(hints.value(index));
}

void TVNavegador::updateButtons()
{
    DataSet* rows = m_source->openDataSet();
    // Positions count from 0: with 5 rows, position 4 disables next and last, because 4 + 1 is not
    // below 5. Without an open data set all four are disabled.
    const bool canGoBack = rows && rows->position() > 0;
    const bool canGoOn = rows && rows->position() + 1 < rows->recordCount();
    for (qsizetype index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setEnabled(index < 2 ? canGoBack : canGoOn);
}

} // namespace velmar
