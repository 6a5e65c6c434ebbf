// SPDX-License-Identifier: MIT
#pragma once

// A window as its designer drew it: the controls with their kinds, texts,
// places in twips, tab order and roles, and the items of its menus. Both front
// ends build their windows from these tables, so a change of layout or wording
// is one edit here.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

// A rectangle on a form in twips (1/1440 inch), from the client area's top left.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind
{
    PictureBox,
    Button,
    TextBox,
    CheckBox,
    Label,
    // A list in columns, each row a record.
    ListView
};

struct ControlDesign
{
    // The control's name, which the widget also carries (tests and
    // accessibility tools find it by it).
    const char *name;
    ControlKind kind;
    // The caption of a button, check box or label; a text box's first text.
    const char *text;
    TwipsRect place;
    // Position in the tab order; the form's controls are listed in it.
    int tabIndex;
    bool tabStop = true;
    // Enter presses the default button, Escape the cancel button.
    bool isDefault = false;
    bool isCancel = false;
    // What a screen reader calls the control; empty where its text names it.
    const char *accessibleName = "";
    const char *accessibleDescription = "";
};

struct MenuItemDesign
{
    // Empty for a separator.
    const char *text;
    // The letter underlined in the native menus (Alt+letter), 0 for none.
    char mnemonic = 0;
    // Ctrl and this key runs the item wherever the focus is in the window; 0 for none.
    char ctrlKey = 0;
    bool checkable = false;

    bool IsSeparator() const { return *text == '\0'; }
};

struct FormDesign
{
    const char *name;
    const char *caption;
    // The client area, in twips.
    int clientWidth;
    int clientHeight;
    std::span<const ControlDesign> controls;

    // The control of that name; the tables are fixed, so asking for one that
    // is not there is a programming error and ends the program.
    const ControlDesign &Control(std::string_view controlName) const;
};

// Twips to pixels at a dpi (96 at 100 %: 15 twips a pixel), to the nearest pixel.
int TwipsToPixels(int twips, int dpi);

// The button Enter presses while the named control has the focus: a focused
// button takes Enter itself (and looks the default), any other control leaves
// it to the form's default button. Null where the form has none.
const ControlDesign *ButtonForEnter(const FormDesign &form, std::string_view focusedControl);

// A menu's text with its mnemonic marked by '&' ("&Copy"), as native menus
// and Qt's actions write it.
std::string MnemonicText(const MenuItemDesign &item);

// "Copy, Reset and Paste": the items a menu offers, for a description
// read aloud.
std::string OfferedItems(const std::vector<const MenuItemDesign *> &items);

} // namespace zelvan
