// SPDX-License-Identifier: MIT
#include "platform/win32/attention.h"

namespace zelvan::win32 {

bool FlashAttention::UserIsAtProgram() const
{
    // The main window, the alarm dialog and the warnings all belong to this
    // process; a window of another program in front means the user is there.
    HWND front = GetForegroundWindow();
    DWORD process = 0;
    if (front)
        GetWindowThreadProcessId(front, &process);
    return front && process == GetCurrentProcessId();
}

void FlashAttention::Request()
{
    FLASHWINFO flash{};
    flash.cbSize = sizeof flash;
    flash.hwnd = m_mainWindow;
    flash.dwFlags = FLASHW_ALL | FLASHW_TIMERNOFG;
    FlashWindowEx(&flash);
}

namespace {

constexpr UINT_PTR ForwardAgainTimer = 0x7a01;

void CALLBACK ForwardAgain(HWND window, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(window, timer);
    SetForegroundWindow(GetLastActivePopup(window));
}

} // namespace

void FlashAttention::BringForward()
{
    if (IsIconic(m_mainWindow))
        ShowWindow(m_mainWindow, SW_RESTORE);
    // An open warning or the alarm dialog disables the window beneath it: the
    // user is taken to that.
    SetForegroundWindow(GetLastActivePopup(m_mainWindow));
    // The notice's icon goes as the user clicks it, and a window manager may
    // hand the focus back to the program that had it before the icon's
    // window (seen with Wine's tray under openbox): once more, a moment later.
    SetTimer(m_mainWindow, ForwardAgainTimer, 300, &ForwardAgain);
}

} // namespace zelvan::win32
