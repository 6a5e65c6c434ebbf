// SPDX-License-Identifier: MIT
#include "platform/qt/readoutpalette.h"

namespace zelvan::qt {

// Goes through toRgb first, so a QColor given as HSV or CMYK still yields meaningful red, green
// and blue components.
Colour ToColour(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

QColor ToQColor(Colour colour)
{
    return QColor(Red(colour), Green(colour), Blue(colour));
}

QPalette ReadoutPalette(const QPalette &theme)
{
    const QColor face = theme.color(QPalette::Button);
    QPalette readout = theme;
    // The button face becomes the readout's background. The text colour is picked by
    // ReadoutTextColour from that face and the theme's button text. Every other role stays as in
    // theme.
    readout.setColor(QPalette::Base, face);
    readout.setColor(
        QPalette::Text,
        ToQColor(ReadoutTextColour(ToColour(face), ToColour(theme.color(QPalette::ButtonText)))));
    return readout;
}

} // namespace zelvan::qt
