/*
 * Runs real widgets and events, then looks at counters, at the text reported through message() or
 * at the table's position. It covers repeated show events, exceptions leaving event handlers,
 * termination before the message loop, and a grid over a large table whose calculated field costs
 * a call per row.
 */
#include "tests/support/Testing.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Messages.h"

#include <QTest>

using namespace platform;

namespace tests {
namespace {

using Windows = Sandbox;

TEST_F(Windows, OnlyARealHideAndShowRepeatsTheShowEvent)
{
    QWidget host;
    fill(&host, column({}));
    int shows = 0;
    auto* form = new Form("form");
    form->onShow = [&] { ++shows; };
    form->show();

    // The layout hands the form to host, which then owns it. Reparenting, showing the host and
    // minimising can all send Qt show or hide events, yet the count must stay at one.
    host.layout()->addWidget(form);
    host.show();
    host.showMinimized();
    QCoreApplication::processEvents();
    host.showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(shows, 1);

    form->hide();
    form->show();
    EXPECT_EQ(shows, 2);

    // Also when the form is moved to another parent while it is hidden.
    form->hide();
    // Qt keeps a child created after its parent was shown hidden, so the third count cannot depend
    // on the form being visible on screen.
    form->setParent(new QWidget(&host));
    form->show();
    EXPECT_EQ(shows, 3);
}

TEST_F(Windows, AHandlersFailureReachesTheApplicationUntilItsHandlersOwnerIsGone)
{
    GlyphButton button;
    button.onClick = [] { throw Exception("<b>falló</b>"); };
    {
        // The handler is tied to this object. When the block ends, failures go back to the plain
        // message.
        QObject owner;
        application().setExceptionHandler(&owner,
                                          [&](QObject* sender, const std::exception* failure) {
                                              EXPECT_EQ(sender, &button);
                                              // A failure inside the handler itself must also end
                                              // as a message.
                                              throw Exception("otra vez: " + failureText(failure));
                                          });
        button.click();
        EXPECT_EQ(message(), "otra vez: <b>falló</b>");
    }
    button.click();
    EXPECT_EQ(message(), "<b>falló</b>");

    button.onClick = [] { throw EAbort(); };
    button.click();
}

TEST_F(Windows, TerminatingBeforeTheMessageLoopIsNotLost)
{
    bool loopRan = false;
    QObject context;
    // Fires on the first pass of the loop. Should run() forget the termination, this ends the
    // loop, so the case fails instead of hanging.
    QTimer::singleShot(0, &context, [&] {
        loopRan = true;
        QCoreApplication::exit();
    });
    application().terminate();
    application().run();
    EXPECT_FALSE(loopRan);
}

class Grid : public Sandbox {
protected:
    Grid()
    {
        table.defineFields({floatField("id"), textField("name", 20).calculated()});
        table.open();
        for (int id = 0; id < 100'000; ++id)
            table.appendRow({{"id", 1e9 + id}});
        table.moveTo(3);
        source.setDataSet(&table);
        grid.resize(300, 300);
    }

    // Declaration order matters: the grid is destroyed before its source, and the source before
    // the table.
    DataSet table{nullptr, "table"};
    DataSource source{nullptr, "source"};
    DataGrid grid{&source};
};

TEST_F(Grid, CalculatesOnlyWhatItDrawsAndLeavesTheCurrentRow)
{
    QSet<double> calculated;
    // Reads the id of the row being calculated, which differs from the current row. A set counts a
    // row drawn twice once.
    table.onCalcFields = [&](DataSet&) { calculated += table.value("id").toFloat(); };
    grid.show();
    QTest::qWait(20);
    grid.scrollToBottom();
    grid.viewport()->repaint();

    EXPECT_THAT(calculated, Has(1e9 + 99'999));
    EXPECT_LT(calculated.size(), 60);
    EXPECT_EQ(table.position(), 3);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "1000000000");

    // The view is at the bottom, but the key moves on from the current row, 3 to 4.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(table.position(), 4);
}

TEST_F(Grid, ReportsAFailureWhileDrawingOnce)
{
    table.onCalcFields = [](DataSet&) { throw EDatabaseError("sin servidor"); };
    grid.show();
    QTest::qWait(20);
    grid.scrollToBottom();
    QTest::qWait(20);
    EXPECT_EQ(message(), "sin servidor");
}

} // namespace
} // namespace tests
