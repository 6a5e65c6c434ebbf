// SPDX-License-Identifier: MIT
// A lap in a long session, as key repeat on Ctrl+L takes them: in the core
// alone, and through the Qt front end with the Laps window shown and painted.
// Each should cost the same after ten thousand laps as after none.
#include "app/laps.h"
#include "tests/window.h"

#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace zelvan;

// Lap times that vary, so the quickest and slowest marks move now and then.
std::int32_t NextTotal(std::int32_t total)
{
    return total + 1 + total % 7;
}

void BM_LapInTheCore(benchmark::State &state)
{
    Laps laps;
    std::int32_t total = 0;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        laps.Add(total = NextTotal(total));
    for (auto _ : state)
        laps.Add(total = NextTotal(total));
}
BENCHMARK(BM_LapInTheCore)->ArgName("laps")->Arg(0)->Arg(10000);

class LapsShown : public testing::WindowWithFakes
{
public:
    explicit LapsShown(std::int64_t laps)
    {
        form.show();
        cmdStart().click();
        for (QAction *action : form.findChildren<QAction *>())
            if (action->text() == "Lap")
                m_lap = action;
        for (std::int64_t i = 0; i < laps; ++i)
            Lap();
        QApplication::processEvents();
    }

    // A second on, a lap, and the window brought up to date as between two key repeats.
    void Lap()
    {
        RunFor(1);
        m_lap->trigger();
    }

private:
    QAction *m_lap = nullptr;
};

void BM_LapWithTheQtWindow(benchmark::State &state)
{
    LapsShown window(state.range(0));
    for (auto _ : state) {
        window.Lap();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LapWithTheQtWindow)->ArgName("laps")->Arg(1)->Arg(10000);

} // namespace
