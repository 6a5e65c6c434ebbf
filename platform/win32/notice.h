// SPDX-License-Identifier: MIT
#pragma once

#include "platform/notice.h"
#include "platform/win32/messagewindow.h"
#include "platform/win32/winapi.h"

namespace zelvan::win32 {

// A notification-area icon that exists only while the notice stands, with the
// notice as its balloon (a toast, kept in the notification centre, on Windows
// 10 and 11). A click on the balloon or on the icon activates it.
class TrayNotice final : public Notice
{
public:
    // The icon is the executable's resource iconId.
    TrayNotice(HINSTANCE instance, int iconId);
    ~TrayNotice() override;
    TrayNotice(const TrayNotice &) = delete;
    TrayNotice &operator=(const TrayNotice &) = delete;

    void Post(const std::string &title, const std::string &text) override;
    void Withdraw() override;
    void SetActivatedHandler(std::function<void()> handler) override;

private:
    void OnIconMessage(LPARAM event);

    HINSTANCE m_instance;
    int m_iconId;
    // Receives the icon's messages.
    MessageWindow m_messages;
    std::function<void()> m_activated;
    HICON m_smallIcon = nullptr;
    HICON m_largeIcon = nullptr;
    bool m_shown = false;
};

} // namespace zelvan::win32
