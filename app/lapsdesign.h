// SPDX-License-Identifier: MIT
#pragma once

// The Laps window as designed: a list of the laps beside the main window, its
// columns, its context menu, and the words that mark the quickest and slowest.

#include "app/laps.h"
#include "platform/formdesign.h"

#include <array>

namespace zelvan {

const FormDesign &LapsDesign();

// The columns of the list, in their order, each with its width in twips.
struct LapColumnDesign
{
    const char *header;
    int width;
};
inline constexpr std::size_t LapColumnCount = 4;
const std::array<LapColumnDesign, LapColumnCount> &LapColumns();

// The text of a lap's cell in a column: the number, the lap time, the total
// and its mark.
std::string LapCellText(const Laps &laps, std::size_t index, std::size_t column);

// The list's context menu: Copy, also Ctrl+C while the list has the focus.
const MenuItemDesign &LapsCopyItem();

// A window's frame on the screen, or a screen's work area, in device pixels.
struct ScreenRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint
{
    int x = 0;
    int y = 0;
};

// The room between the main window and the Laps window, in pixels at 96 dpi.
inline constexpr int LapsGapPixels = 8;

// Where the Laps window's frame, `width` by `height`, opens beside the main
// window's frame `owner` on a screen whose work area is `room`: to its right,
// `gap` pixels away, or to its left where the screen ends first; where neither
// side has room for it whole, on the side with more room, as far out as the
// screen allows. Level with the main window's top, and kept on the screen.
ScreenPoint PlaceBeside(const ScreenRect &owner, int width, int height, const ScreenRect &room,
                        int gap);

// The line end each system's clipboard expects of text.
inline constexpr std::string_view QtLineEnd = "\n";
inline constexpr std::string_view WindowsLineEnd = "\r\n";

} // namespace zelvan
