// SPDX-License-Identifier: MIT
#pragma once

#include "platform/formdesign.h"
#include "platform/win32/dpi.h"
#include "platform/win32/winapi.h"

#include <memory>
#include <type_traits>

namespace zelvan::win32 {

// Layouts are given in twips (1/1440 inch); a window's pixels are at its own
// dpi, which follows the monitor it is on (96 at 100%, 144 at 150%).
double PixelsToTwips(int pixels, UINT dpi);
// Makes a control of the kind the form's table gives, with its text and its
// place in the tab order (the order of making); the window system's own styles
// for it come in `style` and `exStyle`. Layout places it.
HWND MakeControl(HWND parent, const ControlDesign &design, int id, DWORD style = 0,
                 DWORD exStyle = 0);
// Moves and sizes a child window to a rectangle given in twips.
void PlaceInTwips(HWND control, const TwipsRect &place, UINT dpi);
// The outer size of a top-level window whose client area is the form's at a dpi.
SIZE FrameSize(HWND window, const FormDesign &form, UINT dpi);
// Sizes a top-level window so that its client area is the form's.
void SetClientSize(HWND window, const FormDesign &form, UINT dpi);

struct FontDeleter
{
    void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

enum class Weight
{
    Normal,
    Bold
};

// The forms' typeface at a size in points for a window's dpi.
Font CreateFormFont(UINT dpi, double points, Weight weight = Weight::Normal);

// The font of every control without one of its own: the system's message
// font (Segoe UI 9 pt on Windows 10 and 11), with the user's text size, at a
// window's dpi.
LOGFONTW MessageFont(UINT dpi);
Font CreateMessageFont(UINT dpi);

} // namespace zelvan::win32
