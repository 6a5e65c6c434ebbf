// SPDX-License-Identifier: MIT
#include "app/form1design.h"

#include "dial/updatedisplay.h"

namespace zelvan {

namespace {

constexpr ControlDesign Form1Controls[] = {
    {.name = "Picture1",
     .kind = ControlKind::PictureBox,
     .text = "",
     .place = {240, 120, 2295, 2295},
     .tabIndex = 0,
     .tabStop = false,
     .accessibleName = "Dial"},
    {.name = "cmdStart",
     .kind = ControlKind::Button,
     .text = StartCaption,
     .place = {120, 3120, 1215, 375},
     .tabIndex = 1,
     .isDefault = true,
     // No fixed name: the caption (Start, Stop, Continue) is the name.
     .accessibleDescription = "Starts, stops and continues the count. Enter presses it."},
    {.name = "cmdSetAlert",
     .kind = ControlKind::Button,
     .text = "Alarm...",
     .place = {1440, 3120, 1215, 375},
     .tabIndex = 2,
     .accessibleName = "Alarm",
     .accessibleDescription = "Sets an alarm that rings after 1 to 60 minutes of running time."},
    // The readout changes every second and screen readers speak the changes
    // of the focused object, so it never takes the focus, and its name is a
    // fixed label, not the time: the time is its value, read when asked.
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .text = "00:00:00",
     .place = {480, 2520, 1815, 405},
     .tabIndex = 3,
     .tabStop = false,
     .accessibleName = "Elapsed time",
     .accessibleDescription = "Hours, minutes and seconds counted so far."},
};

} // namespace

const FormDesign &Form1Design()
{
    static const std::string caption = CaptionPrefix + std::string("00:00:00");
    static const FormDesign form{"Form1", caption.c_str(), 2775, 3615, Form1Controls};
    return form;
}

const DialMenuDesign &DialMenu()
{
    static const DialMenuDesign menu{
        .copy = {.text = "Copy", .mnemonic = 'C', .ctrlKey = 'C'},
        .separator = {.text = ""},
        .reset = {.text = "Reset", .mnemonic = 'R', .ctrlKey = 'R'},
        .lap = {.text = "Lap", .mnemonic = 'L', .ctrlKey = 'L'},
        .laps = {.text = "Laps", .mnemonic = 'p', .checkable = true},
        .alwaysOnTop = {.text = "Always on top", .mnemonic = 'A', .checkable = true},
    };
    return menu;
}

std::string DialDescription(bool alwaysOnTopOffered)
{
    const DialMenuDesign &menu = DialMenu();
    std::vector<const MenuItemDesign *> offered{&menu.copy, &menu.reset, &menu.lap, &menu.laps};
    if (alwaysOnTopOffered)
        offered.push_back(&menu.alwaysOnTop);
    return "Second hand, minute hand and, when the alarm is armed, the red alarm hand. "
           "Its context menu offers " +
           OfferedItems(offered) + ".";
}

} // namespace zelvan
