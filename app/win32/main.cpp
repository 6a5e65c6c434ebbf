// SPDX-License-Identifier: MIT
#include "app/win32/form1.h"
#include "platform/win32/dpi.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The manifest asks for the same; this keeps the layout crisp and in
    // twips where the program runs without it.
    zelvan::win32::MakeProcessDpiAware();

    zelvan::win32::Form1 window(instance);
    window.Show(showCommand);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.TranslateKeyboard(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
