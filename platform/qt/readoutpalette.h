// SPDX-License-Identifier: MIT
#pragma once

#include "platform/contrast.h"

#include <QColor>
#include <QPalette>

namespace zelvan::qt {

Colour ToColour(const QColor &colour);
QColor ToQColor(Colour colour);

inline double ContrastRatio(const QColor &a, const QColor &b)
{
    return zelvan::ContrastRatio(ToColour(a), ToColour(b));
}

// The readout's colours within a theme: its text colour (ReadoutTextColour)
// on the theme's button face.
QPalette ReadoutPalette(const QPalette &theme);

} // namespace zelvan::qt
