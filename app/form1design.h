// SPDX-License-Identifier: MIT
#pragma once

// The stopwatch window as designed: the dial, the readout, the run button and
// the alarm button, and the context menu of the dial and the readout.

#include "platform/formdesign.h"

#include <array>

namespace zelvan {

// The run button's captions, one for each state of the count.
inline constexpr const char *StartCaption = "Start";
inline constexpr const char *StopCaption = "Stop";
inline constexpr const char *ContinueCaption = "Continue";

const FormDesign &Form1Design();

// The context menu of the dial and the readout, in its order.
struct DialMenuDesign
{
    MenuItemDesign copy;
    MenuItemDesign separator;
    MenuItemDesign reset;
    // Takes a lap while the count runs; disabled otherwise.
    MenuItemDesign lap;
    // Shows or hides the Laps window.
    MenuItemDesign laps;
    // Offered only where the window system lets a window stay on top; the
    // last item, so that Up from the top of the menu comes to it.
    MenuItemDesign alwaysOnTop;

    std::array<const MenuItemDesign *, 6> Items() const
    {
        return {&copy, &separator, &reset, &lap, &laps, &alwaysOnTop};
    }
};

const DialMenuDesign &DialMenu();

// What a screen reader says of the dial: its hands and what its menu offers.
std::string DialDescription(bool alwaysOnTopOffered);

} // namespace zelvan
