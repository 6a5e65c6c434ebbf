// SPDX-License-Identifier: MIT
#pragma once

#include "platform/colour.h"

namespace zelvan {

// The least contrast between text and its background that reads: WCAG's AA
// level for normal text.
inline constexpr double ReadableContrast = 4.5;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(Colour a, Colour b);

// The readout's text colour on the system's button face: black, the readout's
// design, wherever that reads; on a dark face (a dark theme, High Contrast)
// the system's button text, or else white or black, whichever reads.
Colour ReadoutTextColour(Colour buttonFace, Colour buttonText);

} // namespace zelvan
