// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/winapi.h"

#include <string>

namespace zelvan::win32 {

// Puts UTF-8 text on the clipboard as CF_UNICODETEXT, for `owner`. False where
// the clipboard could not be had (another program holds it open).
bool SetClipboardText(HWND owner, const std::string &utf8);

} // namespace zelvan::win32
