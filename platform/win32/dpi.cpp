// SPDX-License-Identifier: MIT
#include "platform/win32/dpi.h"

#include <shellscalingapi.h>

namespace zelvan::win32 {

namespace {

template <typename Pointer> void Find(Pointer &function, HMODULE module, const char *name)
{
    const FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    // Through void (*)(), which GCC lets become any function pointer without
    // a -Wcast-function-type warning.
    function = reinterpret_cast<Pointer>(reinterpret_cast<void (*)()>(found));
}

// Null where the running Windows lacks them.
struct LaterFunctions
{
    decltype(&::SetProcessDpiAwarenessContext) setProcessDpiAwarenessContext; // 10 1703
    decltype(&::GetDpiForWindow) getDpiForWindow;                             // 10 1607
    decltype(&::AdjustWindowRectExForDpi) adjustWindowRectExForDpi;           // 10 1607
    decltype(&::GetSystemMetricsForDpi) getSystemMetricsForDpi;               // 10 1607
    decltype(&::SetProcessDpiAwareness) setProcessDpiAwareness;               // 8.1
    decltype(&::GetDpiForMonitor) getDpiForMonitor;                           // 8.1
};

const LaterFunctions &Later()
{
    static const LaterFunctions later = [] {
        LaterFunctions found{};
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        Find(found.setProcessDpiAwarenessContext, user32, "SetProcessDpiAwarenessContext");
        Find(found.getDpiForWindow, user32, "GetDpiForWindow");
        Find(found.adjustWindowRectExForDpi, user32, "AdjustWindowRectExForDpi");
        Find(found.getSystemMetricsForDpi, user32, "GetSystemMetricsForDpi");
        // From the system's folder only. Windows 7 has no shcore.dll (nor,
        // without an update, this flag): either way the load fails.
        HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        Find(found.setProcessDpiAwareness, shcore, "SetProcessDpiAwareness");
        Find(found.getDpiForMonitor, shcore, "GetDpiForMonitor");
        return found;
    }();
    return later;
}

UINT SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// Per-monitor V2 scales the frame and the caption with the monitor; the first
// per-monitor mode (Windows 8.1 to 10 1607) and system DPI leave them at the
// system's size.
bool FrameFollowsMonitor()
{
    return Later().setProcessDpiAwarenessContext && Later().adjustWindowRectExForDpi;
}

} // namespace

void MakeProcessDpiAware()
{
    // Where the manifest has already chosen, these fail and change nothing.
    const LaterFunctions &later = Later();
    if (later.setProcessDpiAwarenessContext)
        later.setProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    else if (later.setProcessDpiAwareness)
        later.setProcessDpiAwareness(PROCESS_PER_MONITOR_DPI_AWARE);
    else
        SetProcessDPIAware();
}

UINT WindowDpi(HWND window)
{
    const LaterFunctions &later = Later();
    if (later.getDpiForWindow) {
        if (const UINT dpi = later.getDpiForWindow(window))
            return dpi;
    } else if (later.getDpiForMonitor) {
        UINT x = 0;
        UINT y = 0;
        HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(later.getDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x)
            return x;
    }
    return SystemDpi();
}

void AdjustWindowRectForDpi(RECT &rect, DWORD style, DWORD exStyle, UINT dpi)
{
    if (FrameFollowsMonitor())
        Later().adjustWindowRectExForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

int SystemMetricForDpi(int index, UINT dpi)
{
    if (const auto forDpi = Later().getSystemMetricsForDpi)
        return forDpi(index, dpi);
    // The system's metrics are at its own dpi.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

} // namespace zelvan::win32
