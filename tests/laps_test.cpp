// SPDX-License-Identifier: MIT
// Laps: taken only while the count runs, each the difference of two totals as
// the readout showed them, kept over Stop and Continue and cleared by Reset;
// the quickest and slowest marked, and the text copied to the clipboard.
#include "app/lapsdesign.h"
#include "app/stopwatch.h"
#include "fakes.h"

#include <gtest/gtest.h>
#include <numeric>
#include <utility>

namespace zelvan {
namespace {

using namespace zelvan::testing;

// What the Laps window was told, in order.
class RecordingLapsView final : public LapsView
{
public:
    void LapAdded(std::size_t index) override { told.push_back("added " + std::to_string(index)); }
    void LapsCleared() override { told.push_back("cleared"); }
    void LapMarkChanged(std::size_t index) override
    {
        told.push_back("mark " + std::to_string(index));
    }
    void SetLapEnabled(bool enabled) override { told.push_back(enabled ? "on" : "off"); }
    void ShowLaps() override { told.push_back("show"); }

    std::vector<std::string> Take() { return std::exchange(told, {}); }
    std::vector<std::string> told;
};

using Told = std::vector<std::string>;

std::vector<std::string> Rows(const Laps &laps)
{
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < laps.Count(); ++i) {
        std::string row;
        for (std::size_t column = 0; column < LapColumnCount; ++column)
            row += (column ? " " : "") + LapCellText(laps, i, column);
        rows.push_back(row);
    }
    return rows;
}

class StopwatchLapsTest : public ::testing::Test, protected StopwatchFakes
{
protected:
    StopwatchLapsTest()
    {
        watch.Form_Load();
        watch.SetLapsView(&view);
    }

    // Lets time pass, the timer ticking once a second while it runs; the first
    // tick after Start or Continue comes when the timer says.
    void Pass(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.Advance(1);
            timer.Tick();
        }
    }
    void Click()
    {
        watch.cmdStart_Click();
        if (timer.Enabled()) {
            clock.Advance(timer.firstMilliseconds / 1000.0);
            timer.Tick();
        }
    }

    FakeClock clock;
    FakeTimer timer;
    RecordingSurface picture;
    Stopwatch watch{Parts(clock, timer, picture)};
    RecordingLapsView view;
};

TEST_F(StopwatchLapsTest, TakenWhileRunningAsDifferencesOfTheTotalsShown)
{
    EXPECT_EQ(view.Take(), Told({"off"}));
    watch.Lap();
    EXPECT_EQ(watch.LapTimes().Count(), 0u) << "a lap before Start";

    Click(); // 00:00:01
    EXPECT_EQ(view.Take(), Told({"on"}));
    Pass(4);
    clock.Advance(0.7); // between ticks: the lap takes the count the readout shows
    watch.Lap();
    EXPECT_EQ(view.Take(), Told({"added 0", "show"}));
    clock.Advance(0.3);
    timer.Tick();
    Pass(2);
    watch.Lap();
    watch.Lap(); // in the same second: a lap of no time
    EXPECT_EQ(Rows(watch.LapTimes()), (Told{"1 00:00:05 00:00:05 slowest", "2 00:00:03 00:00:08 ",
                                            "3 00:00:00 00:00:08 quickest"}));

    Click(); // Stop
    watch.Lap();
    Pass(30);
    Click(); // Continue: 00:00:09
    EXPECT_EQ(view.Take(), Told({"added 1", "added 2", "mark 0", "off", "on"}));
    Pass(3);
    watch.Lap();
    EXPECT_EQ(watch.ElapsedText(), "00:00:12");
    ASSERT_EQ(watch.LapTimes().Count(), 4u) << "a lap while stopped, or Stop lost them";
    EXPECT_EQ(Rows(watch.LapTimes())[3], "4 00:00:04 00:00:12 ");

    watch.ResetCount();
    EXPECT_EQ(watch.LapTimes().Count(), 0u);
    Pass(2);
    watch.Lap();
    // The first lap of the new count opens the window again, counted from zero.
    EXPECT_EQ(view.Take(), Told({"added 3", "cleared", "added 0", "show"}));
    EXPECT_EQ(Rows(watch.LapTimes()), Told({"1 00:00:02 00:00:02 "}));

    Click(); // Stop
    watch.ResetCount();
    EXPECT_EQ(watch.LapTimes().Count(), 0u) << "Reset while stopped";
}

// Laps taken at these totals.
Laps LapsAt(std::initializer_list<std::int32_t> totals, LapsView *view = nullptr)
{
    Laps laps;
    laps.SetView(view);
    for (std::int32_t total : totals)
        laps.Add(total);
    return laps;
}

std::string MarksOf(const Laps &laps)
{
    std::string marks;
    for (std::size_t i = 0; i < laps.Count(); ++i)
        marks += "-QS"[static_cast<int>(laps.Mark(i))];
    return marks;
}

TEST(LapMarks, QuickestAndSlowestFromTheThirdLapTheFirstOfEqualLapsMarked)
{
    EXPECT_EQ(MarksOf(LapsAt({5, 12})), "--") << "two laps";
    EXPECT_EQ(MarksOf(LapsAt({5, 12, 15})), "-SQ");
    // Lap times 5 7 3 3 7 2: the first 3 was quickest until the 2, the first 7 stays slowest.
    EXPECT_EQ(MarksOf(LapsAt({5, 12, 15, 18})), "-SQ-");
    EXPECT_EQ(MarksOf(LapsAt({5, 12, 15, 18, 25})), "-SQ--");
    EXPECT_EQ(MarksOf(LapsAt({5, 12, 15, 18, 25, 27})), "-S---Q");
    // No lap is quicker or slower than another.
    EXPECT_EQ(MarksOf(LapsAt({4, 8, 12})), "---");
    EXPECT_EQ(MarksOf(LapsAt({4, 8, 12, 17})), "Q--S");
}

TEST(LapMarks, TheViewIsToldOfEveryRowThatGainsOrLosesAMarkAndNoOther)
{
    RecordingLapsView view;
    Laps laps = LapsAt({5, 12}, &view);
    view.Take();
    laps.Add(15); // marks appear: 1 slowest and the new 2 quickest
    EXPECT_EQ(view.Take(), Told({"added 2", "mark 1"}));
    laps.Add(25); // 10 s: slowest moves from 1 to 3
    EXPECT_EQ(view.Take(), Told({"added 3", "mark 1"}));
    laps.Add(26); // 1 s: quickest moves from 2 to 4
    EXPECT_EQ(view.Take(), Told({"added 4", "mark 2"}));
    laps.Add(30); // changes neither
    EXPECT_EQ(view.Take(), Told({"added 5"}));

    Laps equal = LapsAt({4, 8, 12}, &view);
    view.Take();
    equal.Add(13); // the first lap becomes slowest, the new one quickest
    EXPECT_EQ(view.Take(), Told({"added 3", "mark 0"}));
}

TEST(LapsCopy, EveryLapOldestFirstTabSeparatedWithTheClipboardsLineEnd)
{
    const Laps laps = LapsAt({5, 65, 3725});
    EXPECT_EQ(laps.CopyText(QtLineEnd),
              "1\t00:00:05\t00:00:05\n2\t00:01:00\t00:01:05\n3\t01:01:00\t01:02:05\n");
    EXPECT_EQ(laps.CopyText(WindowsLineEnd), "1\t00:00:05\t00:00:05\r\n2\t00:01:00\t00:01:05\r\n"
                                             "3\t01:01:00\t01:02:05\r\n");
    EXPECT_EQ(Laps().CopyText(QtLineEnd), "");
    // The total as the readout shows it, its hours wrapping at 24; the lap's
    // own time is still the seconds between the two.
    const Laps day = LapsAt({3600, 25 * 3600 + 1});
    EXPECT_EQ(day.CopyText(QtLineEnd), "1\t01:00:00\t01:00:00\n2\t00:00:01\t01:00:01\n");
    EXPECT_EQ(day.At(1).seconds, 24 * 3600 + 1);
}

TEST(LapsDesign, TheColumnsFitTheWindowWithRoomForTheScrollBar)
{
    const auto &columns = LapColumns();
    const int width =
        std::accumulate(columns.begin(), columns.end(), 0,
                        [](int sum, const LapColumnDesign &c) { return sum + c.width; });
    // A vertical scroll bar is 17 px at 96 dpi, 255 twips, and the list's frame 2 px a side.
    EXPECT_LE(width + 255 + 60, LapsDesign().clientWidth);
    EXPECT_STREQ(LapsDesign().caption, "Laps");
}

TEST(LapsDesign, OpensBesideTheMainWindowOnTheSideWithRoomAndStaysOnTheScreen)
{
    const ScreenRect screen{0, 0, 1280, 800};
    auto place = [&](int left, int top, const ScreenRect &room) {
        const ScreenPoint at = PlaceBeside({left, top, 250, 300}, 300, 300, room, 8);
        return std::pair{at.x, at.y};
    };
    // To the right, level with the main window.
    EXPECT_EQ(place(100, 50, screen), std::pair(358, 50));
    // To the left where the screen ends first on the right; right to the edge
    // still fits.
    EXPECT_EQ(place(900, 50, screen), std::pair(592, 50));
    EXPECT_EQ(place(722, 50, screen), std::pair(980, 50));
    // On a screen too narrow for either side, the side with more room, kept
    // on the screen.
    const ScreenRect narrow{0, 0, 700, 800};
    EXPECT_EQ(place(150, 50, narrow), std::pair(400, 50));
    EXPECT_EQ(place(300, 50, narrow), std::pair(0, 50));
    // Kept above the task bar and below the top of a second screen's work area.
    EXPECT_EQ(place(100, 700, screen), std::pair(358, 500));
    const ScreenRect second{1280, 40, 1280, 760};
    EXPECT_EQ(place(1400, 0, second), std::pair(1658, 40));
}

} // namespace
} // namespace zelvan
