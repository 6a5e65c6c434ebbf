// SPDX-License-Identifier: MIT
#include "alarm/win32/form2.h"

#include "alarm/form2design.h"
#include "platform/win32/accessible.h"
#include "platform/win32/messagebox.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <utility>

namespace zelvan::win32 {

namespace {

enum ControlId : int
{
    IdChkEnabled = 101,
    IdLabel1,
    IdTxtTimeSet
};

// The dialog's frame, for DialogBoxIndirectParamW. The caption and the
// controls come when it opens, the controls at their places in twips: a
// template can only place them in dialog units, which follow the font rather
// than the screen's dpi.
struct Form2Template
{
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    wchar_t title[1];
    WORD padding;
};

alignas(DWORD) const Form2Template Frame = {
    {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, 0, 0, 0, 0, 0},
    0,
    0,
    L"",
    0,
};

const ControlDesign &Design(const char *control)
{
    return Form2Design().Control(control);
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring UserLocaleInfo(LCTYPE item)
{
    wchar_t value[LOCALE_NAME_MAX_LENGTH] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, value, LOCALE_NAME_MAX_LENGTH);
    return length > 0 ? std::wstring(value, static_cast<std::size_t>(length - 1)) : std::wstring();
}

void CentreOver(HWND window, HWND owner)
{
    RECT frame{};
    RECT over{};
    GetWindowRect(window, &frame);
    GetWindowRect(owner, &over);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    LONG left = over.left + (over.right - over.left - width) / 2;
    LONG top = over.top + (over.bottom - over.top - height) / 2;
    // Whole on the monitor the owner is on.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT &work = monitor.rcWork;
        left = std::max(work.left, std::min(left, work.right - width));
        top = std::max(work.top, std::min(top, work.bottom - height));
    }
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

int Form2::CheckBoxValue() const
{
    if (!chkEnabled)
        return m_checkBoxValue;
    return static_cast<int>(SendMessageW(chkEnabled, BM_GETCHECK, 0, 0));
}

void Form2::SetCheckBoxValue(int value)
{
    m_checkBoxValue = value;
    if (chkEnabled)
        SendMessageW(chkEnabled, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

std::string Form2::MinutesText() const
{
    if (!txtTimeSet)
        return m_minutesText;
    return Narrow(WindowText(txtTimeSet));
}

void Form2::SetMinutesText(const std::string &text)
{
    m_minutesText = text;
    if (txtTimeSet)
        SetWindowTextW(txtTimeSet, Widen(text).c_str());
}

NumberSeparators Form2::LocaleSeparators() const
{
    return SeparatorsFromLocale(Narrow(UserLocaleInfo(LOCALE_SDECIMAL)),
                                Narrow(UserLocaleInfo(LOCALE_STHOUSAND)));
}

void Form2::ShowModal()
{
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &Frame.header, m_owner, &Form2::Procedure,
                            reinterpret_cast<LPARAM>(this));
}

void Form2::Hide()
{
    if (m_dialog)
        EndDialog(m_dialog, 0);
}

void Form2::Warning(const std::string &text, const std::string &title)
{
    ShowWarning(m_dialog ? m_dialog : m_owner, text, title);
}

void Form2::Form_Load(HWND dialog)
{
    m_dialog = dialog;
    SetWindowTextW(dialog, Widen(Form2Design().caption).c_str());
    // In tab order, the order of making: the label comes just before the box
    // it names, which is how screen readers find the box's name. The dialog
    // takes Enter as IDOK and Escape as IDCANCEL.
    chkEnabled = MakeControl(dialog, Design("chkEnabled"), IdChkEnabled, WS_GROUP);
    Label1 = MakeControl(dialog, Design("Label1"), IdLabel1, SS_LEFT);
    txtTimeSet =
        MakeControl(dialog, Design("txtTimeSet"), IdTxtTimeSet, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    cmdOK = MakeControl(dialog, Design("cmdOK"), IDOK);
    cmdCancel = MakeControl(dialog, Design("cmdCancel"), IDCANCEL);
    for (const auto &[control, name] : Controls())
        NameForScreenReaders(control, Design(name));
    const UINT dpi = WindowDpi(dialog);
    SetClientSize(dialog, Form2Design(), dpi);
    Layout(dpi);
    CentreOver(dialog, m_owner);
    SetCheckBoxValue(m_checkBoxValue);
    SetMinutesText(m_minutesText);
    SetFocus(chkEnabled);
}

std::array<std::pair<HWND, const char *>, 5> Form2::Controls() const
{
    return {{{chkEnabled, "chkEnabled"},
             {Label1, "Label1"},
             {txtTimeSet, "txtTimeSet"},
             {cmdOK, "cmdOK"},
             {cmdCancel, "cmdCancel"}}};
}

void Form2::Layout(UINT dpi)
{
    // Every control lets go of the old font before it is deleted.
    Font font = CreateMessageFont(dpi);
    for (const auto &[control, name] : Controls())
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    m_font = std::move(font);
    for (const auto &[control, name] : Controls())
        PlaceInTwips(control, Design(name).place, dpi);
    InvalidateRect(m_dialog, nullptr, TRUE);
}

void Form2::KeepValues()
{
    m_checkBoxValue = CheckBoxValue();
    m_minutesText = MinutesText();
    chkEnabled = Label1 = txtTimeSet = cmdOK = cmdCancel = nullptr;
    m_dialog = nullptr;
}

INT_PTR CALLBACK Form2::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<Form2 *>(lParam)->Form_Load(dialog);
        // The focus is set: the check box has it.
        return FALSE;
    }
    auto *self = reinterpret_cast<Form2 *>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        // Escape and the close box come as IDCANCEL, Enter as the default button's id.
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDOK) {
            self->m_setting.cmdOK_Click();
            return TRUE;
        }
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDCANCEL) {
            self->m_setting.cmdCancel_Click();
            return TRUE;
        }
        return FALSE;
    case WM_GETDPISCALEDSIZE:
        // The client area stays the form's in twips at the new dpi.
        *reinterpret_cast<SIZE *>(lParam) =
            FrameSize(dialog, Form2Design(), static_cast<UINT>(wParam));
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_DPICHANGED: {
        // Where and how large the system suggests: the size asked for above.
        const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(dialog, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        self->Layout(HIWORD(wParam));
        return TRUE;
    }
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETNONCLIENTMETRICS)
            self->Layout(WindowDpi(dialog));
        return FALSE;
    case WM_DESTROY:
        for (const auto &control : self->Controls())
            ForgetScreenReaderNames(control.first);
        self->KeepValues();
        return FALSE;
    default:
        return FALSE;
    }
}

Flag Win32AlarmDialog::Run(Flag &Enabled, std::int16_t &timeset)
{
    // A fresh dialog each time, so every run starts from the current settings.
    Form2 dialog(m_owner);
    return dialog.CallAlarmSetting(Enabled, timeset);
}

} // namespace zelvan::win32
