// SPDX-License-Identifier: MIT
#include "platform/qt/forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

namespace zelvan::qt {

QRect PixelRect(const TwipsRect &place, int dpi)
{
    return {TwipsToPixels(place.left, dpi), TwipsToPixels(place.top, dpi),
            TwipsToPixels(place.width, dpi), TwipsToPixels(place.height, dpi)};
}

void ApplyDesign(QWidget &control, const ControlDesign &design)
{
    control.setObjectName(design.name);
    control.setGeometry(PixelRect(design.place, control.logicalDpiX()));
    if (*design.accessibleName)
        control.setAccessibleName(design.accessibleName);
    if (*design.accessibleDescription)
        control.setAccessibleDescription(design.accessibleDescription);
    if (!design.tabStop)
        control.setFocusPolicy(Qt::NoFocus);
}

void SetFixedClientSize(QWidget &window, const FormDesign &form)
{
    const int dpi = window.logicalDpiX();
    window.setFixedSize(TwipsToPixels(form.clientWidth, dpi),
                        TwipsToPixels(form.clientHeight, dpi));
}

void SetTabOrder(QWidget &window, const FormDesign &form)
{
    QWidget *previous = nullptr;
    for (const ControlDesign &control : form.controls) {
        if (!control.tabStop)
            continue;
        auto *widget = window.findChild<QWidget *>(control.name, Qt::FindDirectChildrenOnly);
        if (previous && widget)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QStringList FormFontFamilies()
{
    return {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial"};
}

QFont DefaultFormFont()
{
    // Named, not the system's sans serif: that may be much wider (DejaVu Sans)
    // or even monospace (where Liberation's fonts are the only ones installed),
    // and the controls' twips layout was made for these metrics.
    QFont font = QApplication::font();
    font.setFamilies(FormFontFamilies());
    font.setPointSizeF(8.25);
    return font;
}

bool WindowsCanStayOnTop()
{
    // The flag would be accepted and silently do nothing.
    return !QGuiApplication::platformName().startsWith("wayland");
}

} // namespace zelvan::qt
