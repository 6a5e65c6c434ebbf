// SPDX-License-Identifier: MIT
#include "platform/win32/notice.h"

#include "platform/win32/text.h"

#include <algorithm>
#include <commctrl.h>
#include <iterator>
#include <shellapi.h>

namespace zelvan::win32 {

namespace {

constexpr UINT IconId = 1;
constexpr UINT WM_NOTICEICON = WM_APP + 2;

// Copies as much of text as fits, always ending it.
template <std::size_t N> void CopyInto(wchar_t (&field)[N], const std::wstring &text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    std::copy_n(text.c_str(), length, field);
    field[length] = L'\0';
}

NOTIFYICONDATAW IconData(HWND window)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = IconId;
    return data;
}

} // namespace

TrayNotice::TrayNotice(HINSTANCE instance, int iconId) : m_instance(instance), m_iconId(iconId)
{
    m_messages.SetMessageHandler([this](UINT message, WPARAM, LPARAM lParam) {
        if (message != WM_NOTICEICON)
            return false;
        OnIconMessage(lParam);
        return true;
    });
}

TrayNotice::~TrayNotice()
{
    Withdraw();
    m_messages.SetMessageHandler({});
}

void TrayNotice::Post(const std::string &title, const std::string &text)
{
    // A fresh icon for each notice: the notice it replaces goes with the old
    // icon, from the notification centre too, rather than stacking there.
    Withdraw();
    if (!m_smallIcon) {
        LoadIconMetric(m_instance, MAKEINTRESOURCEW(m_iconId), LIM_SMALL, &m_smallIcon);
        LoadIconMetric(m_instance, MAKEINTRESOURCEW(m_iconId), LIM_LARGE, &m_largeIcon);
    }
    NOTIFYICONDATAW data = IconData(m_messages.Handle());
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP | NIF_INFO;
    data.uCallbackMessage = WM_NOTICEICON;
    data.hIcon = m_smallIcon;
    const std::wstring wideTitle = Widen(title);
    CopyInto(data.szTip, wideTitle);
    CopyInto(data.szInfoTitle, wideTitle);
    CopyInto(data.szInfo, Widen(text));
    // The program's own icon, large where the system shows one; quiet hours
    // and presentations are left alone.
    data.dwInfoFlags = NIIF_USER | NIIF_LARGE_ICON | NIIF_RESPECT_QUIET_TIME;
    data.hBalloonIcon = m_largeIcon;
    if (!Shell_NotifyIconW(NIM_ADD, &data))
        return;
    m_shown = true;
    // Clicks on the balloon come as their own events, the icon's as NIN_SELECT.
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);
}

void TrayNotice::Withdraw()
{
    if (!m_shown)
        return;
    m_shown = false;
    NOTIFYICONDATAW data = IconData(m_messages.Handle());
    Shell_NotifyIconW(NIM_DELETE, &data);
}

void TrayNotice::SetActivatedHandler(std::function<void()> handler)
{
    m_activated = std::move(handler);
}

void TrayNotice::OnIconMessage(LPARAM event)
{
    switch (LOWORD(event)) {
    case NIN_BALLOONUSERCLICK:
    case NIN_SELECT:
    case NIN_KEYSELECT:
        if (m_shown && m_activated)
            m_activated();
        break;
    default:
        break;
    }
}

} // namespace zelvan::win32
