// SPDX-License-Identifier: MIT
#pragma once

#include "platform/formdesign.h"

#include <QFont>
#include <QRect>
#include <QStringList>

class QWidget;

namespace zelvan::qt {

// Window layouts are given in twips; they become logical pixels through the
// screen's logical dpi (15 twips to the pixel at 96 dpi).
QRect PixelRect(const TwipsRect &place, int dpi);
// Names, places and describes a control as the form's table has it; its text
// goes in as the widget of its kind takes it.
void ApplyDesign(QWidget &control, const ControlDesign &design);
// A fixed-size window whose client area is the form's.
void SetFixedClientSize(QWidget &window, const FormDesign &form);
// Tab moves through the form's tab stops in the table's order.
void SetTabOrder(QWidget &window, const FormDesign &form);

// Microsoft Sans Serif where it exists, else a face with the same metrics as
// Arial (Liberation Sans, Arimo, Arial itself): the widths and heights of the
// forms' layouts hold in each of them.
QStringList FormFontFamilies();

// The forms' default font: the first of those families present, at 8.25 pt.
QFont DefaultFormFont();

// Whether the window system lets a program keep its window above the others.
// Wayland gives clients no such request; X11 window managers honour it.
bool WindowsCanStayOnTop();

} // namespace zelvan::qt
