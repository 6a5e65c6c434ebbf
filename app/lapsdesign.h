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

// The line end each system's clipboard expects of text.
inline constexpr std::string_view QtLineEnd = "\n";
inline constexpr std::string_view WindowsLineEnd = "\r\n";

} // namespace zelvan
