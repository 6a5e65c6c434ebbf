// SPDX-License-Identifier: MIT
#include "app/lapsdesign.h"

#include <algorithm>

namespace zelvan {

namespace {

constexpr ControlDesign LapsControls[] = {
    {.name = "lstLaps",
     .kind = ControlKind::ListView,
     .text = "",
     .place = {0, 0, 4440, 3615},
     .tabIndex = 0,
     .accessibleName = "Laps",
     .accessibleDescription = "Each lap's number, its own time and the total, newest first. "
                              "Its context menu offers Copy."},
};

constexpr std::array<LapColumnDesign, LapColumnCount> Columns{{
    {"Lap", 600},
    {"Lap time", 1140},
    {"Total", 1140},
    // Wide enough for the words, with room for the vertical scroll bar.
    {"Mark", 1200},
}};

} // namespace

// The form is built once, on the first call, and later calls return that same object.
const FormDesign &LapsDesign()
{
    // As tall as the main window, beside which it opens.
    static const FormDesign form{"Laps", "Laps", 4440, 3615, LapsControls};
    return form;
}

const std::array<LapColumnDesign, LapColumnCount> &LapColumns()
{
    return Columns;
}

// Columns 0 to 2 give the lap number and the two HH:MM:SS times. Any other column, not only 3,
// falls through to the mark, which is empty for an unmarked lap.
std::string LapCellText(const Laps &laps, std::size_t index, std::size_t column)
{
    const Lap &lap = laps.At(index);
    switch (column) {
    case 0:
        return std::to_string(lap.number);
    case 1:
        return Laps::LapText(lap);
    case 2:
        return Laps::TotalText(lap);
    default:
        switch (laps.Mark(index)) {
        case LapMark::Quickest:
            return "quickest";
        case LapMark::Slowest:
            return "slowest";
        case LapMark::None:
            break;
        }
        return "";
    }
}

// Worked example: the room spans 0 to 1920, and the owner has left 1500 and width 300, with gap 8
// and width 400. On the right the window would end at 2208, past 1920, so the left side, at 1500 -
// 8 - 400 = 1092, is taken.
ScreenPoint PlaceBeside(const ScreenRect &owner, int width, int height, const ScreenRect &room,
                        int gap)
{
    const int roomRight = room.left + room.width;
    const int ownerRight = owner.left + owner.width;
    const int right = ownerRight + gap;
    const int left = owner.left - gap - width;
    int x = right;
    if (right + width > roomRight) {
        if (left >= room.left)
            x = left;
        else if (owner.left - room.left > roomRight - ownerRight)
            x = room.left;
        else
            x = std::max(room.left, roomRight - width);
    }
    // The inner max keeps the upper bound from falling below room.top when the window is taller
    // than the work area, as std::clamp requires; such a window then sits at the top.
    const int y =
        std::clamp(owner.top, room.top, std::max(room.top, room.top + room.height - height));
    return {x, y};
}

const MenuItemDesign &LapsCopyItem()
{
    static const MenuItemDesign copy{.text = "Copy", .mnemonic = 'C', .ctrlKey = 'C'};
    return copy;
}

} // namespace zelvan
