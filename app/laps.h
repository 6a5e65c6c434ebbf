// SPDX-License-Identifier: MIT
#pragma once

// The laps the stopwatch records while it runs. Each holds the count as the
// readout showed it when taken, so a lap's own time is the difference of two
// totals and the list agrees with what the user saw.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

struct Lap
{
    // 1 for the first lap since the count began.
    int number;
    // Since the previous lap, or since the count began.
    std::int32_t seconds;
    // The count when it was taken.
    std::int32_t totalSeconds;
};

enum class LapMark
{
    None,
    Quickest,
    Slowest
};

// What the Laps window shows; told only what changed, so that a long list
// costs nothing to keep up. Rows are indices into the laps, oldest first.
class LapsView
{
public:
    virtual ~LapsView() = default;
    // The lap at `index` (the newest) was added.
    virtual void LapAdded(std::size_t index) = 0;
    // Every lap is gone.
    virtual void LapsCleared() = 0;
    // The lap at `index` gained or lost its mark.
    virtual void LapMarkChanged(std::size_t index) = 0;
    // Lap can, or can no longer, be taken: it follows the run of the count.
    virtual void SetLapEnabled(bool enabled) = 0;
    // The window is to be shown: the first lap of a count opens it.
    virtual void ShowLaps() = 0;
};

class Laps
{
public:
    // Quickest and slowest are marked from this many laps on, as peers do.
    static constexpr std::size_t LapsBeforeMarks = 3;

    // Null for none; the view must outlive its use here.
    void SetView(LapsView *view) { m_view = view; }

    // Takes a lap at the count `totalSeconds`.
    void Add(std::int32_t totalSeconds);
    void Clear();

    std::size_t Count() const { return m_laps.size(); }
    const Lap &At(std::size_t index) const { return m_laps[index]; }
    // Of equal laps the first to reach that time carries the mark; none is
    // marked while every lap took the same time.
    LapMark Mark(std::size_t index) const;

    // The lap's own time and its total, as HH:MM:SS like the readout.
    static std::string LapText(const Lap &lap);
    static std::string TotalText(const Lap &lap);
    // Every lap, oldest first, a line each: number, lap time and total, separated
    // by tabs, each line ended by `lineEnd`, so that it pastes into a spreadsheet.
    std::string CopyText(std::string_view lineEnd) const;

private:
    // The laps that carry the marks now; npos for none.
    struct Marks
    {
        std::size_t quickest = npos;
        std::size_t slowest = npos;
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    Marks ShownMarks() const;

    std::vector<Lap> m_laps;
    // The first lap of the least and of the greatest time so far.
    std::size_t m_quickest = 0;
    std::size_t m_slowest = 0;
    LapsView *m_view = nullptr;
};

} // namespace zelvan
