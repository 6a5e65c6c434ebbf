// SPDX-License-Identifier: MIT
#pragma once

#include "platform/notice.h"

#include <QObject>
#include <QString>
#include <optional>
#include <utility>

class QDBusPendingCallWatcher;

namespace zelvan::qt {

// A notification through the desktop's notification server
// (org.freedesktop.Notifications on the session bus). Every call is
// asynchronous: a server that is missing, slow or silent never holds up the
// program, and its errors are dropped unseen.
class DesktopNotice final : public QObject, public Notice
{
    Q_OBJECT

public:
    explicit DesktopNotice(QObject *parent = nullptr) : QObject(parent) {}
    ~DesktopNotice() override;

    void Post(const std::string &title, const std::string &text) override;
    void Withdraw() override;
    void SetActivatedHandler(std::function<void()> handler) override;

private slots:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);

private:
    void Send();
    void Answered(QDBusPendingCallWatcher *call);
    void Close();

    std::function<void()> m_activated;
    // The server's id of the notice standing, 0 for none.
    uint m_id = 0;
    // A Notify call is on its way; until it is answered the id it makes is
    // unknown, so what comes meanwhile waits for it, to replace or close it.
    bool m_waiting = false;
    std::optional<std::pair<QString, QString>> m_next;
    bool m_closeWhenAnswered = false;
    bool m_listening = false;
};

} // namespace zelvan::qt
