// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/winapi.h"

namespace zelvan::win32 {

// The DPI functions of Windows 8.1 and 10, looked up as the program runs:
// imported, they would stop it from starting on the systems that lack them.
// Where one is missing, each falls back to what the system has.

// Per-monitor (V2 from Windows 10 1703, the first version on 8.1), or the
// system's DPI on Windows 7, as the manifest's dpiAware also asks.
void MakeProcessDpiAware();

// The dpi a window lays itself out at (96 at 100%, 144 at 150%): its
// monitor's where the system scales per monitor, else the system's.
UINT WindowDpi(HWND window);

// AdjustWindowRectEx at a dpi.
void AdjustWindowRectForDpi(RECT &rect, DWORD style, DWORD exStyle, UINT dpi);

// GetSystemMetrics at a dpi.
int SystemMetricForDpi(int index, UINT dpi);

} // namespace zelvan::win32
