// SPDX-License-Identifier: MIT
#include "platform/win32/forms.h"

#include "platform/win32/text.h"

#include <cmath>
#include <commctrl.h>
#include <cwchar>

namespace zelvan::win32 {

namespace {

// A twip is 1/1440 inch. At 96 dpi, 96 pixels are 1440 twips; at 144 dpi, the same 96 pixels are
// 960 twips.
constexpr double TwipsPerInch = 1440.0;
constexpr double PointsPerInch = 72.0;
// Where the system will not say, the size the forms were made for.
constexpr double FallbackFontPoints = 8.25;

// Windows 10 1607 on; looked up at run time so the program still starts before.
using SystemParametersInfoForDpiFunction = BOOL(WINAPI *)(UINT, UINT, PVOID, UINT, UINT);

// Looked up once and kept in a function-local static. Null where user32 lacks the function. The
// cast goes through void (*)() like Find in the DPI code.
SystemParametersInfoForDpiFunction SystemParametersInfoForDpiIfAny()
{
    static const auto function =
        reinterpret_cast<SystemParametersInfoForDpiFunction>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
    return function;
}

// Uses the vertical logical dpi of the screen DC, falling back to 96 (USER_DEFAULT_SCREEN_DPI)
// when it reports none.
int SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

LOGFONTW FormFont(UINT dpi, double points, Weight weight)
{
    LOGFONTW font{};
    // Negative: the size of the characters themselves, as a point size means.
    font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / PointsPerInch));
    font.lfWeight = weight == Weight::Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // Where the face is missing (Wine without Windows' fonts), the font mapper
    // picks the nearest sans serif face.
    std::wcscpy(font.lfFaceName, L"Microsoft Sans Serif");
    return font;
}

} // namespace

double PixelsToTwips(int pixels, UINT dpi)
{
    return pixels * TwipsPerInch / dpi;
}

// Labels and picture boxes stay STATIC. Buttons get the default or plain push style from the table
// and check boxes toggle themselves. The id travels in the HMENU slot, as child control ids do.
// The control starts at zero size at the origin until PlaceInTwips moves it.
HWND MakeControl(HWND parent, const ControlDesign &design, int id, DWORD style, DWORD exStyle)
{
    const wchar_t *windowClass = L"STATIC";
    switch (design.kind) {
    case ControlKind::Button:
        windowClass = L"BUTTON";
        style |= design.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        break;
    case ControlKind::CheckBox:
        windowClass = L"BUTTON";
        style |= BS_AUTOCHECKBOX;
        break;
    case ControlKind::TextBox:
        windowClass = L"EDIT";
        break;
    case ControlKind::ListView:
        windowClass = WC_LISTVIEWW;
        break;
    case ControlKind::Label:
    case ControlKind::PictureBox:
        break;
    }
    if (design.tabStop)
        style |= WS_TABSTOP;
    return CreateWindowExW(exStyle, windowClass, Widen(design.text).c_str(),
                           WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// Each edge is converted on its own at the window's dpi. TRUE repaints the control at its new
// place.
void PlaceInTwips(HWND control, const TwipsRect &place, UINT dpi)
{
    const int d = static_cast<int>(dpi);
    MoveWindow(control, TwipsToPixels(place.left, d), TwipsToPixels(place.top, d),
               TwipsToPixels(place.width, d), TwipsToPixels(place.height, d), TRUE);
}

SIZE FrameSize(HWND window, const FormDesign &form, UINT dpi)
{
    const int d = static_cast<int>(dpi);
    // The client rectangle at the origin, in pixels at dpi.
    RECT frame{0, 0, TwipsToPixels(form.clientWidth, d), TwipsToPixels(form.clientHeight, d)};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    // Grows the rectangle by the frame and caption for the window's current styles, so those
    // styles must already be set when this is called.
    AdjustWindowRectForDpi(frame, style, exStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Size only: SWP_NOMOVE keeps the window where it is and the z-order and activation are untouched.
void SetClientSize(HWND window, const FormDesign &form, UINT dpi)
{
    const SIZE frame = FrameSize(window, form, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Font CreateFormFont(UINT dpi, double points, Weight weight)
{
    const LOGFONTW font = FormFont(dpi, points, weight);
    // The Font owns the handle and deletes it with DeleteObject. If CreateFontIndirectW fails, it
    // holds null.
    return Font(CreateFontIndirectW(&font));
}

LOGFONTW MessageFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // Three tries in order: the per-dpi query where the system has it, then the system-dpi query
    // scaled, then the forms' own face at 8.25 pt.
    if (const auto forDpi = SystemParametersInfoForDpiIfAny();
        forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    // Windows 7 and 8.1 give it at the system's dpi, the one they started with.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        LOGFONTW font = metrics.lfMessageFont;
        // MulDiv rounds the scaled height. For example, -12 at a system dpi of 96 becomes -18 for
        // a window at 144.
        font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), SystemDpi());
        return font;
    }
    return FormFont(dpi, FallbackFontPoints, Weight::Normal);
}

Font CreateMessageFont(UINT dpi)
{
    // Same font as MessageFont(dpi), created as an owned handle for controls to use.
    const LOGFONTW font = MessageFont(dpi);
    return Font(CreateFontIndirectW(&font));
}

} // namespace zelvan::win32
