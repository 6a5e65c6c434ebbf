// SPDX-License-Identifier: MIT
#include "platform/formdesign.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zelvan {

const ControlDesign &FormDesign::Control(std::string_view controlName) const
{
    // The first control with a matching name wins; with no match the loop falls through to abort.
    for (const ControlDesign &control : controls)
        if (controlName == control.name)
            return control;
    std::abort();
}

int TwipsToPixels(int twips, int dpi)
{
    // Halves round away from zero: 100 twips at 96 dpi is 6.67, so 7 pixels.
    return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / 1440.0));
}

const ControlDesign *ButtonForEnter(const FormDesign &form, std::string_view focusedControl)
{
    const ControlDesign *defaultButton = nullptr;
    // A focused button returns at once; otherwise the last control marked default in table order
    // is kept.
    for (const ControlDesign &control : form.controls) {
        if (control.kind == ControlKind::Button && focusedControl == control.name)
            return &control;
        if (control.isDefault)
            defaultButton = &control;
    }
    return defaultButton;
}

std::string MnemonicText(const MenuItemDesign &item)
{
    std::string text = item.text;
    if (item.mnemonic == 0)
        return text;
    // Only the first case-sensitive occurrence is marked: 'C' in Copy gives &Copy, and a letter
    // not in the text leaves it unmarked.
    const std::size_t at = text.find(item.mnemonic);
    if (at != std::string::npos)
        text.insert(at, 1, '&');
    return text;
}

std::string OfferedItems(const std::vector<const MenuItemDesign *> &items)
{
    // Separators are dropped first, so "and" precedes the last named item; one item gives its text
    // alone, none an empty string.
    std::vector<const MenuItemDesign *> named;
    for (const MenuItemDesign *item : items)
        if (!item->IsSeparator())
            named.push_back(item);
    std::string text;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i > 0)
            text += i + 1 == named.size() ? " and " : ", ";
        text += named[i]->text;
    }
    return text;
}

} // namespace zelvan
