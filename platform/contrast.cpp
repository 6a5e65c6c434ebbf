// SPDX-License-Identifier: MIT
#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace zelvan {

namespace {

// Relative luminance of an sRGB colour, as WCAG defines it.
double Luminance(Colour colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Red(colour)) + 0.7152 * linear(Green(colour)) +
           0.0722 * linear(Blue(colour));
}

} // namespace

double ContrastRatio(Colour a, Colour b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadoutTextColour(Colour buttonFace, Colour buttonText)
{
    constexpr Colour black = Rgb(0, 0, 0);
    constexpr Colour white = Rgb(255, 255, 255);
    if (ContrastRatio(black, buttonFace) >= ReadableContrast)
        return black;
    if (ContrastRatio(buttonText, buttonFace) >= ReadableContrast)
        return buttonText;
    // A face too dark for black is light enough for nothing but white, and
    // white always reads there: no face fails both.
    return white;
}

} // namespace zelvan
