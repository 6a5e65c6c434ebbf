// SPDX-License-Identifier: MIT
#include "app/laps.h"

#include "app/tick.h"

#include <algorithm>
#include <array>

namespace zelvan {

void Laps::Add(std::int32_t totalSeconds)
{
    // The marks are taken before the new lap counts, so that the rows whose mark moves can be
    // found by comparing them with the marks afterwards.
    const Marks before = ShownMarks();
    // The first lap is measured from zero, so its lap time equals its total.
    const std::int32_t previous = m_laps.empty() ? 0 : m_laps.back().totalSeconds;
    // Modulo 2^32, as the count itself wraps.
    const auto seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(totalSeconds) -
                                                   static_cast<std::uint32_t>(previous));
    m_laps.push_back({static_cast<int>(m_laps.size()) + 1, seconds, totalSeconds});
    const std::size_t index = m_laps.size() - 1;
    // Strict comparisons leave a tie with the earlier lap: with laps of 5, 3 and 3 seconds the
    // quickest stays the second lap. On the first lap both indices are already 0 and compare the
    // lap with itself.
    if (seconds < m_laps[m_quickest].seconds)
        m_quickest = index;
    if (seconds > m_laps[m_slowest].seconds)
        m_slowest = index;
    if (!m_view)
        return;
    m_view->LapAdded(index);
    // At most four older rows change their mark; the new one comes with its own.
    const Marks after = ShownMarks();
    std::array<std::size_t, 4> changed{before.quickest, before.slowest, after.quickest,
                                       after.slowest};
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const std::size_t row = changed[i];
        const bool seen =
            std::find(changed.begin(), changed.begin() + i, row) != changed.begin() + i;
        const bool wasQuickest = row == before.quickest;
        const bool wasSlowest = row == before.slowest;
        // A row is told only once, never for the new lap, and only if it gained or lost the
        // quickest or slowest mark.
        if (row == npos || row == index || seen ||
            (wasQuickest == (row == after.quickest) && wasSlowest == (row == after.slowest)))
            continue;
        m_view->LapMarkChanged(row);
    }
    // The first lap brings the laps into view.
    if (index == 0)
        m_view->ShowLaps();
}

void Laps::Clear()
{
    m_laps.clear();
    // Back to 0, so the next first lap becomes both quickest and slowest.
    m_quickest = 0;
    m_slowest = 0;
    if (m_view)
        m_view->LapsCleared();
}

Laps::Marks Laps::ShownMarks() const
{
    // No marks while there are too few laps, or while every lap took the same time.
    if (m_laps.size() < LapsBeforeMarks || m_laps[m_quickest].seconds == m_laps[m_slowest].seconds)
        return {};
    return {m_quickest, m_slowest};
}

LapMark Laps::Mark(std::size_t index) const
{
    const Marks marks = ShownMarks();
    if (index == marks.quickest)
        return LapMark::Quickest;
    if (index == marks.slowest)
        return LapMark::Slowest;
    return LapMark::None;
}

std::string Laps::LapText(const Lap &lap)
{
    return FormatElapsed(lap.seconds);
}

std::string Laps::TotalText(const Lap &lap)
{
    return FormatElapsed(lap.totalSeconds);
}

std::string Laps::CopyText(std::string_view lineEnd) const
{
    std::string text;
    // "12345\t00:00:05\t00:00:05" and the line end.
    text.reserve(m_laps.size() * (24 + lineEnd.size()));
    for (const Lap &lap : m_laps) {
        text += std::to_string(lap.number);
        text += '\t';
        text += LapText(lap);
        text += '\t';
        text += TotalText(lap);
        text += lineEnd;
    }
    return text;
}

} // namespace zelvan
