// SPDX-License-Identifier: MIT
#pragma once

// What the Win32 front end's tests see of its windows, from inside the
// process: texts, sizes in twips, what a screen reader reads, fonts, menus,
// and the modal windows it opens, worked from inside their own loops.

#include "platform/win32/winapi.h"

#include <functional>
#include <string>
#include <vector>

namespace zelvan::win32::testing {

std::wstring TextOf(HWND window);
// This thread's top-level window of a class: tests in other processes on the
// same desktop have theirs.
HWND OwnWindowOfClass(const wchar_t *className);
// The client area's size in twips at a dpi, rounded to the nearest twip.
SIZE ClientTwips(HWND window, UINT dpi);
// The client area's size in pixels at a dpi. Wine has one dpi: a window sent
// WM_DPICHANGED keeps the frame of the real one, so at another the client
// area is the window's size less the frame the system gives at that dpi, as
// it is where the window really moves there.
SIZE ClientAtDpi(HWND window, UINT dpi);
// Runs the thread's messages until `done` holds or the time is up; says which.
bool PumpUntil(const std::function<bool()> &done, int milliseconds);

// A key as the message loop hands it to the window, with Ctrl down or not.
MSG KeyDown(HWND focused, WPARAM key, bool control = false);

// Runs `step` on the next window `owner` owns once it shows, from inside the
// modal loop that shows it (a dialog, a message box). The step must end it.
void WhenOwnedWindowShows(HWND owner, std::function<void(HWND)> step);
// Forgets a step whose window never showed.
void CancelOwnedWindowStep();

// The items of the menu `open` shows, read and closed as soon as it shows.
struct MenuItem
{
    std::wstring text;
    UINT id;
    bool checked;
};
std::vector<MenuItem> ReadNextMenu(const std::function<void()> &open);

// What a screen reader reads of a window: its client object's name and value.
struct Spoken
{
    std::wstring name;
    std::wstring value;
};
Spoken ScreenReaderReads(HWND window);

// What the system does as a window moves from one monitor's dpi to another's:
// asks the size the window wants there, then suggests a rectangle of it at
// `to`. Returns the rectangle suggested.
RECT MoveToDpi(HWND window, UINT from, UINT dpi, POINT to);

// Watches every message the window and its controls get while it lives and
// notes any moment a shown control holds no font or a deleted one.
class FontWatch
{
public:
    explicit FontWatch(HWND window);
    ~FontWatch();
    FontWatch(const FontWatch &) = delete;
    FontWatch &operator=(const FontWatch &) = delete;

    const std::vector<std::wstring> &Faults() const;
};

// A control's font as it is: its height in pixels, 0 where it has none alive.
int FontHeight(HWND control);

} // namespace zelvan::win32::testing
