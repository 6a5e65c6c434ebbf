// SPDX-License-Identifier: MIT
#pragma once

#include "platform/formdesign.h"
#include "platform/win32/winapi.h"

namespace zelvan::win32 {

// Gives a control the name and description its form's table gives it, as
// screen readers read them. A button or check box keeps its caption as its
// name (the run button's changes with the count), and the dial, a window of
// the program's own class, is named by its text. The others are annotated
// through the accessibility layer; where that is not implemented (Wine), a
// label that never shows, just before the control, names it instead, as a
// visible label would.
void NameForScreenReaders(HWND control, const ControlDesign &design);

// Takes the annotations back from a control that is about to go.
void ForgetScreenReaderNames(HWND control);

} // namespace zelvan::win32
