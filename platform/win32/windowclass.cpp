// SPDX-License-Identifier: MIT
#include "platform/win32/windowclass.h"

namespace zelvan::win32 {

void RegisterWindowClass(const wchar_t *name, WNDPROC procedure, HBRUSH background)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    // A class already registered under this name for this module returns here unchanged, so a
    // later caller's procedure and background are never applied.
    if (GetClassInfoExW(instance, name, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // A null background, the default, leaves all erasing to the window procedure.
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

} // namespace zelvan::win32
