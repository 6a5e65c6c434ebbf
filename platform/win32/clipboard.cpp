// SPDX-License-Identifier: MIT
#include "platform/win32/clipboard.h"

#include "platform/win32/text.h"

#include <cstring>

namespace zelvan::win32 {

bool SetClipboardText(HWND owner, const std::string &utf8)
{
    const std::wstring text = Widen(utf8);
    if (!OpenClipboard(owner))
        return false;
    // This takes the clipboard for owner and drops its old contents. If allocation then fails, the
    // clipboard is left empty and false is returned.
    EmptyClipboard();
    // Includes the terminating null, so "hi" takes 3 wchar_t, which is 6 bytes with Windows'
    // 2-byte wchar_t.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool taken = false;
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        // The clipboard owns the memory once it has taken it.
        taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        // Memory the clipboard refused is still ours to free.
        if (!taken)
            GlobalFree(memory);
    }
    CloseClipboard();
    return taken;
}

} // namespace zelvan::win32
