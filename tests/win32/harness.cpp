// SPDX-License-Identifier: MIT
#include "tests/win32/harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <oleacc.h>

namespace zelvan::win32::testing {

std::wstring TextOf(HWND window)
{
    // GetWindowTextLengthW leaves out the terminating null, so one more character is reserved for
    // GetWindowTextW to write it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Trims to the count actually copied, which can be less than the reported length; a failed
    // read returns 0 and leaves an empty string.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND OwnWindowOfClass(const wchar_t *className)
{
    struct Search
    {
        const wchar_t *className;
        HWND found;
    } search{className, nullptr};
    // Only windows of the calling thread are visited, and the first whose class name matches
    // exactly is returned; with no match the result stays null.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM lParam) {
            auto *s = reinterpret_cast<Search *>(lParam);
            wchar_t name[64] = {};
            // Class names longer than 63 characters come back truncated and so never match.
            GetClassNameW(window, name, 64);
            if (std::wstring(name) != s->className)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

SIZE ClientTwips(HWND window, UINT dpi)
{
    RECT client{};
    GetClientRect(window, &client);
    // There are 1440 twips to an inch: a client area 960 pixels wide gives 14400 twips at 96 dpi
    // and 9600 at 144 dpi.
    return {std::lround(client.right * 1440.0 / dpi), std::lround(client.bottom * 1440.0 / dpi)};
}

SIZE ClientAtDpi(HWND window, UINT dpi)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    // An empty rectangle grown by AdjustWindowRectExForDpi spans exactly the frame at that dpi, so
    // its width and height are the total frame to subtract from the window's size.
    RECT border{};
    AdjustWindowRectExForDpi(&border, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                             dpi);
    return {frame.right - frame.left - (border.right - border.left),
            frame.bottom - frame.top - (border.bottom - border.top)};
}

bool PumpUntil(const std::function<bool()> &done, int milliseconds)
{
    // The condition is tested before any pumping, so one that already holds returns true at once;
    // the deadline is checked only between rounds, so a long dispatch can overrun it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // A WM_QUIT is taken off the queue and dropped, so pumping goes on until the condition
            // holds or time runs out.
            if (message.message == WM_QUIT)
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Sleeps until new input arrives or 10 ms pass, so waiting does not spin the processor.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

MSG KeyDown(HWND focused, WPARAM key, bool control)
{
    BYTE keys[256] = {};
    // The whole thread keyboard state is replaced: every key but Ctrl reads as up, and 0x80 is the
    // down bit.
    keys[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(keys);
    // The message is built, not posted; lParam 1 is a repeat count of one.
    return MSG{focused, WM_KEYDOWN, key, 1, static_cast<DWORD>(GetMessageTime()), {}};
}

namespace {

// State shared by WhenOwnedWindowShows, LookForOwned and CancelOwnedWindowStep, so only one step
// waits at a time.
HWND g_owner = nullptr;
std::function<void(HWND)> g_step;
UINT_PTR g_ownedTimer = 0;
DWORD g_lookingSince = 0;
HWND g_owned = nullptr;

// With anyOwner zero, only a visible window owned by g_owner matches; when nonzero, any visible
// window of the thread other than the owner does, and the first match stops the enumeration.
BOOL CALLBACK FindOwned(HWND window, LPARAM anyOwner)
{
    if (!IsWindowVisible(window) || window == g_owner)
        return TRUE;
    if (GetWindow(window, GW_OWNER) == g_owner || anyOwner) {
        g_owned = window;
        return FALSE;
    }
    return TRUE;
}

// A window shown without its owner is worked all the same, once a while has
// passed, so that the test fails rather than waits for ever.
void CALLBACK LookForOwned(HWND, UINT, UINT_PTR, DWORD)
{
    g_owned = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindOwned, FALSE);
    // Unsigned subtraction still gives the elapsed milliseconds across a tick count wrap.
    const bool late = GetTickCount() - g_lookingSince > 3000;
    if (!g_owned && late)
        EnumThreadWindows(GetCurrentThreadId(), &FindOwned, TRUE);
    if (!g_owned)
        return;
    if (GetWindow(g_owned, GW_OWNER) != g_owner)
        ADD_FAILURE() << "a window showed that the window expected does not own";
    // The step is moved out and the timer killed before it runs, so a modal loop inside the step
    // cannot fire this callback again, and the step may register a next one.
    auto step = std::move(g_step);
    CancelOwnedWindowStep();
    step(g_owned);
}

HMENU g_menu = nullptr;
HHOOK g_menuHook = nullptr;
std::vector<MenuItem> g_menuItems;

// Called for each message sent in this thread; the last WM_INITMENUPOPUP seen names the popup to
// read.
LRESULT CALLBACK CatchMenu(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *message = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && message->message == WM_INITMENUPOPUP)
        g_menu = reinterpret_cast<HMENU>(message->wParam);
    return CallNextHookEx(g_menuHook, code, wParam, lParam);
}

// Inside the menu's own loop, while it shows: it is destroyed once it closes.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // The timer fires every 20 ms but waits until the hook has seen a popup.
    if (!g_menu)
        return;
    // Killed at once so the menu is read only one time.
    KillTimer(nullptr, timer);
    for (int i = 0; i < GetMenuItemCount(g_menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(g_menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        g_menuItems.push_back(
            {text, GetMenuItemID(g_menu, i),
             (GetMenuState(g_menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0});
    }
    // Closing the menu ends its loop, which lets open() in ReadNextMenu return.
    EndMenu();
}

HWND g_watched = nullptr;
HHOOK g_fontHook = nullptr;
// Guards against re-entry: the checks send WM_GETFONT and WM_GETTEXT to the controls, which this
// same hook sees.
bool g_inFontHook = false;
std::vector<std::wstring> g_fontFaults;

BOOL CALLBACK CheckFont(HWND control, LPARAM)
{
    wchar_t className[32] = {};
    GetClassNameW(control, className, 32);
    const std::wstring kind = className;
    if (!IsWindowVisible(control) || (kind != L"Button" && kind != L"Edit" && kind != L"Static"))
        return TRUE;
    // A fault is keyed by class and text, such as Button "OK", and each is recorded once.
    const std::wstring fault = kind + L" \"" + TextOf(control) + L"\"";
    if (FontHeight(control) == 0 &&
        std::find(g_fontFaults.begin(), g_fontFaults.end(), fault) == g_fontFaults.end())
        g_fontFaults.push_back(fault);
    return TRUE;
}

LRESULT CALLBACK WatchFonts(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *message = reinterpret_cast<const CWPSTRUCT *>(lParam);
    // Every message sent to the watched window or a descendant triggers a recheck of all its
    // controls.
    if (code == HC_ACTION && !g_inFontHook &&
        (message->hwnd == g_watched || IsChild(g_watched, message->hwnd))) {
        g_inFontHook = true;
        EnumChildWindows(g_watched, &CheckFont, 0);
        g_inFontHook = false;
    }
    return CallNextHookEx(g_fontHook, code, wParam, lParam);
}

} // namespace

void WhenOwnedWindowShows(HWND owner, std::function<void(HWND)> step)
{
    CancelOwnedWindowStep();
    g_owner = owner;
    g_step = std::move(step);
    g_lookingSince = GetTickCount();
    // A timer with no window is serviced by any loop of this thread that dispatches messages,
    // including a modal one.
    g_ownedTimer = SetTimer(nullptr, 0, 20, &LookForOwned);
}

void CancelOwnedWindowStep()
{
    if (g_ownedTimer)
        KillTimer(nullptr, g_ownedTimer);
    g_ownedTimer = 0;
    g_step = nullptr;
}

std::vector<MenuItem> ReadNextMenu(const std::function<void()> &open)
{
    g_menu = nullptr;
    g_menuItems.clear();
    // Hook and timer must be in place before open(), which is expected to run the menu's loop on
    // this thread; if no popup shows, the list stays empty.
    g_menuHook = SetWindowsHookExW(WH_CALLWNDPROC, &CatchMenu, nullptr, GetCurrentThreadId());
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &ReadAndCloseMenu);
    open();
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(g_menuHook);
    return g_menuItems;
}

Spoken ScreenReaderReads(HWND window)
{
    Spoken spoken;
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void **>(&object))))
        return spoken;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK && text)
        spoken.name = text;
    // Each string is freed and the pointer reset, so a failed value read frees nothing twice.
    SysFreeString(text);
    text = nullptr;
    if (object->get_accValue(self, &text) == S_OK && text)
        spoken.value = text;
    SysFreeString(text);
    object->Release();
    return spoken;
}

RECT MoveToDpi(HWND window, UINT from, UINT dpi, POINT to)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const double scale = static_cast<double>(dpi) / from;
    // Linear scale first: 800 pixels wide moving from 96 to 144 dpi becomes 1200.
    SIZE size{std::lround((frame.right - frame.left) * scale),
              std::lround((frame.bottom - frame.top) * scale)};
    // A window that keeps no size of its own is scaled whole, frame and all.
    if (!SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size)))
        ADD_FAILURE() << "the window asks for no size of its own at " << dpi << " dpi";
    RECT suggested{to.x, to.y, to.x + size.cx, to.y + size.cy};
    // Both halves of wParam carry the same dpi; the rectangle returned is the one sent, not where
    // the window ended up.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    return suggested;
}

FontWatch::FontWatch(HWND window)
{
    g_watched = window;
    g_fontFaults.clear();
    // The globals are shared, so only one FontWatch can be active at a time.
    g_fontHook = SetWindowsHookExW(WH_CALLWNDPROC, &WatchFonts, nullptr, GetCurrentThreadId());
}

FontWatch::~FontWatch()
{
    UnhookWindowsHookEx(g_fontHook);
    g_watched = nullptr;
}

const std::vector<std::wstring> &FontWatch::Faults() const
{
    return g_fontFaults;
}

int FontHeight(HWND control)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    // Zero also comes back when the handle no longer names a font object.
    if (!font || GetObjectType(font) != OBJ_FONT ||
        GetObjectW(font, sizeof description, &description) != sizeof description)
        return 0;
    // A negative lfHeight gives the character height, so -12 reads as 12.
    return std::abs(static_cast<int>(description.lfHeight));
}

} // namespace zelvan::win32::testing
