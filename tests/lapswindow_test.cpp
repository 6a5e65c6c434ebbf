// SPDX-License-Identifier: MIT
// The Laps window on Qt: Ctrl+L and the dial's menu reach the stopwatch, the
// list shows the laps newest first without taking the keyboard, and its menu
// and Ctrl+C put them on the clipboard.
#include "eventually.h"
#include "window.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace zelvan::qt {
namespace {

// Fixture driving the real main window `form` from testing::WindowWithFakes; there RunFor(n) moves
// the stopwatch on by n seconds, as the lap times expected below show.
class LapsWindowTest : public ::testing::Test, public testing::WindowWithFakes
{
protected:
    // Key presses go to the active window, so the form must be active first; a failed ASSERT here
    // ends only this helper, not the calling test.
    void ShowActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Looks the window up by object name on every call, so it yields nullptr while no child is
    // named "Laps".
    QWidget *Laps() { return form.findChild<QWidget *>("Laps"); }
    // Dereferences without a check: call it only once Laps() is non-null and holds a table view
    // named "lstLaps".
    QTableView &List() { return *Laps()->findChild<QTableView *>("lstLaps"); }

    // The rows as the list shows them, top to bottom, cells joined by spaces.
    QStringList Rows()
    {
        // Reads the view's model rather than its pixels, so the rows can be counted even while the
        // window is hidden.
        const QAbstractItemModel &model = *List().model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            // Trimming drops the space left by an empty last cell: "2", "00:00:03", "00:00:08", ""
            // join to "2 00:00:03 00:00:08 " and become "2 00:00:03 00:00:08".
            rows << cells.join(' ').trimmed();
        }
        return rows;
    }

    // Right-clicks at 70,70 inside Picture1, mapped into form coordinates and sent through the
    // form's QWindow; yields nullptr when no QMenu popup opened.
    QMenu *OpenDialMenu()
    {
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                          Picture1().mapTo(&form, QPoint(70, 70)));
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Returns the first action whose text matches exactly, or nullptr; callers that skip an ASSERT
    // on the result dereference it directly.
    QAction *MenuItem(QMenu &menu, const QString &text)
    {
        for (QAction *action : menu.actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // Sent to the Start button, so the shortcut must work while that button has the focus.
    void CtrlL() { QTest::keyClick(&cmdStart(), Qt::Key_L, Qt::ControlModifier); }
};

TEST_F(LapsWindowTest, KeyAndMenuTakeLapsWhileRunningAndEnterStillStops)
{
    ShowActive();
    CtrlL();
    ASSERT_NE(Laps(), nullptr);
    // Before Start, Ctrl+L records nothing, so the window stays hidden.
    EXPECT_FALSE(Laps()->isVisible()) << "a lap before Start";
    QMenu *menu = OpenDialMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(MenuItem(*menu, "Lap"), nullptr);
    EXPECT_FALSE(MenuItem(*menu, "Lap")->isEnabled());
    menu->close();

    QTest::keyClick(&form, Qt::Key_Return);
    RunFor(5);
    CtrlL();
    // The window may finish showing only later in the event loop, hence the eventual check.
    ASSERT_EVENTUALLY_TRUE(Laps()->isVisible());
    EXPECT_EQ(Laps()->windowTitle(), "Laps");
    EXPECT_TRUE(Laps()->isWindow());
    EXPECT_EQ(Laps()->parentWidget(), &form) << "owned by the main window";
    EXPECT_FALSE(Laps()->geometry().intersects(form.geometry())) << "beside it, not over it";
    RunFor(3);
    menu = OpenDialMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(MenuItem(*menu, "Lap")->isEnabled());
    EXPECT_TRUE(MenuItem(*menu, "Laps")->isChecked());
    MenuItem(*menu, "Lap")->trigger();
    menu->close();
    RunFor(1);
    CtrlL();
    // Laps at 5 s, 8 s and 9 s give lap times of 5, 3 and 1 s with totals of 5, 8 and 9; newest
    // first, the 1 s lap is quickest, the 5 s lap slowest, and the middle one has no mark.
    EXPECT_EQ(Rows(), QStringList({"3 00:00:01 00:00:09 quickest", "2 00:00:03 00:00:08",
                                   "1 00:00:05 00:00:05 slowest"}));

    // The keyboard stayed with the main window: Enter stops the count at once.
    EXPECT_EQ(QApplication::activeWindow(), &form);
    QTest::keyClick(&form, Qt::Key_Return);
    // The caption "Continue" shows that the count has stopped.
    EXPECT_EQ(cmdStart().text(), "Continue");
    CtrlL();
    EXPECT_EQ(Rows().size(), 3) << "a lap while stopped";

    QTest::keyClick(&cmdStart(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Rows(), QStringList());
}

TEST_F(LapsWindowTest, MenuAndCtrlCCopyEveryLapAndClosingOnlyHides)
{
    ShowActive();
    QTest::keyClick(&form, Qt::Key_Return);
    RunFor(5);
    CtrlL();
    // Laps at 5 s and 65 s: the second lasts 60 s, shown as 00:01:00 with a total of 00:01:05.
    RunFor(60);
    CtrlL();
    ASSERT_EVENTUALLY_TRUE(Laps()->isVisible());
    // The copy holds the tab-separated number, lap time and total, one line per lap, oldest first:
    // the reverse of the list's order.
    const QString both = "1\t00:00:05\t00:00:05\n2\t00:01:00\t00:01:05\n";

    QGuiApplication::clipboard()->clear();
    // Ctrl+C must reach the list, so its window is made active.
    Laps()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Laps()));
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), both);

    QGuiApplication::clipboard()->clear();
    // A keyboard-type context menu event sent straight to the viewport opens the list's menu
    // without any mouse.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              List().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(List().viewport(), &menuKey);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Copy");
    menu->actions()[0]->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), both);

    // Closing only hides the window: the model keeps both laps.
    Laps()->close();
    EXPECT_FALSE(Laps()->isVisible());
    EXPECT_EQ(Rows().size(), 2) << "closing lost the laps";
    menu = OpenDialMenu();
    ASSERT_NE(menu, nullptr);
    // The dial menu's Laps item follows the window's visibility, and triggering it shows the
    // window again.
    EXPECT_FALSE(MenuItem(*menu, "Laps")->isChecked());
    MenuItem(*menu, "Laps")->trigger();
    menu->close();
    EXPECT_TRUE(Laps()->isVisible());

    form.close();
    EXPECT_FALSE(Laps()->isVisible()) << "it closes with the main window";
}

// Screen readers read the list as a table whose columns have names.
TEST_F(LapsWindowTest, ScreenReadersReadATableOfNamedColumns)
{
    ShowActive();
    QTest::keyClick(&form, Qt::Key_Return);
    RunFor(2);
    CtrlL();
    ASSERT_EVENTUALLY_TRUE(Laps()->isVisible());
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&List());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Laps");
    ASSERT_NE(table->tableInterface(), nullptr);
    // One lap taken at 2 s gives exactly one row.
    EXPECT_EQ(table->tableInterface()->rowCount(), 1);
    QStringList columns;
    for (int column = 0; column < table->tableInterface()->columnCount(); ++column)
        columns << table->tableInterface()->columnDescription(column);
    EXPECT_EQ(columns, QStringList({"Lap", "Lap time", "Total", "Mark"}));
}

} // namespace
} // namespace zelvan::qt
