// SPDX-License-Identifier: MIT
#pragma once

// The Laps window on Win32: a tool window owned by the main window, with a
// report list view of the stopwatch's laps, newest on top. The list holds no
// rows of its own (LVS_OWNERDATA): it asks for the few it shows, so ten
// thousand laps cost no more than ten. Which laps there are, their times and
// marks are the Stopwatch's (app/laps.h).

#include "app/laps.h"
#include "platform/win32/forms.h"
#include "platform/win32/winapi.h"

#include <commctrl.h>
#include <string>

namespace zelvan {
class Stopwatch;
}

namespace zelvan::win32 {

class LapsWindow final : private LapsView
{
public:
    // Hidden until the first lap; becomes the stopwatch's view of its laps.
    LapsWindow(HINSTANCE instance, HWND owner, Stopwatch &stopwatch);
    ~LapsWindow() override;
    LapsWindow(const LapsWindow &) = delete;
    LapsWindow &operator=(const LapsWindow &) = delete;

    bool IsShown() const;
    // Shown beside the owner without taking the keyboard from it, or hidden.
    void SetShown(bool shown);
    // Ctrl+C and Ctrl+L while this window has the keyboard. True when taken.
    bool TranslateKeyboard(MSG &message);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Layout(UINT dpi);
    void PlaceBesideOwner();
    void ShowMenu(LPARAM screenPoint);
    void Copy();
    void GiveText(LVITEMW &item);
    void ShowCount();

    void LapAdded(std::size_t index) override;
    void LapsCleared() override;
    void LapMarkChanged(std::size_t index) override;
    void SetLapEnabled(bool enabled) override;
    void ShowLaps() override;

    HWND m_owner;
    Stopwatch &m_stopwatch;
    // Set once every member exists: the window's first messages come while it is made.
    bool m_ready = false;
    HWND m_window;
    HWND lstLaps;
    HACCEL m_accelerators;
    Font m_font;
    bool m_placed = false;
    // The text of the cell the list last asked for; it reads it after the answer.
    std::wstring m_cell;
};

} // namespace zelvan::win32
