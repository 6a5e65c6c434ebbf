// SPDX-License-Identifier: MIT
#include "platform/qt/notice.h"

#include "platform/folders.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <filesystem>

namespace zelvan::qt {

namespace {

constexpr const char *Service = "org.freedesktop.Notifications";
constexpr const char *Path = "/org/freedesktop/Notifications";
constexpr const char *Interface = "org.freedesktop.Notifications";
// The one action, run by a click on the notice itself.
constexpr const char *DefaultAction = "default";
// Critical notices stay until the user sees them.
constexpr unsigned char UrgencyCritical = 2;
constexpr int NeverExpires = 0;

QDBusMessage Call(const char *method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

// The icon's file beside the program: the server finds the icon by name only
// where it is installed in the icon theme, not when run from the build tree.
QString IconFile()
{
    const std::filesystem::path file =
        std::filesystem::path(ProgramDataFolder()) / "../icons/hicolor/128x128/apps/zelvan.png";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return {};
    return QUrl::fromLocalFile(QString::fromStdString(file.lexically_normal().string())).toString();
}

} // namespace

DesktopNotice::~DesktopNotice()
{
    Withdraw();
}

void DesktopNotice::Post(const std::string &title, const std::string &text)
{
    m_next = {QString::fromStdString(title), QString::fromStdString(text)};
    m_closeWhenAnswered = false;
    if (!m_waiting)
        Send();
}

void DesktopNotice::Send()
{
    // Connected once, on the first notice: a program whose alarm never fires
    // away from it never touches the bus.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        m_next.reset();
        return;
    }
    // Signals from any sender: naming the service would have Qt ask the bus
    // for its owner and wait for the answer.
    if (!m_listening) {
        bus.connect(QString(), Path, Interface, "ActionInvoked", this,
                    SLOT(ActionInvoked(uint, QString)));
        bus.connect(QString(), Path, Interface, "NotificationClosed", this,
                    SLOT(NotificationClosed(uint, uint)));
        m_listening = true;
    }
    const auto [title, text] = *std::exchange(m_next, std::nullopt);
    QVariantMap hints;
    hints.insert("desktop-entry", QGuiApplication::desktopFileName());
    hints.insert("urgency", QVariant::fromValue(UrgencyCritical));
    if (const QString icon = IconFile(); !icon.isEmpty())
        hints.insert("image-path", icon);
    QDBusMessage notify = Call("Notify");
    notify << QGuiApplication::applicationName() << m_id << QString("zelvan") << title << text
           << QStringList{DefaultAction, QGuiApplication::applicationName()} << hints
           << NeverExpires;
    m_waiting = true;
    auto *call = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopNotice::Answered);
}

void DesktopNotice::Answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    m_waiting = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isValid())
        m_id = reply.value();
    if (m_next)
        Send();
    else if (std::exchange(m_closeWhenAnswered, false))
        Close();
}

void DesktopNotice::Withdraw()
{
    m_next.reset();
    if (m_waiting)
        m_closeWhenAnswered = true;
    else
        Close();
}

void DesktopNotice::Close()
{
    if (!m_id)
        return;
    QDBusMessage close = Call("CloseNotification");
    close << std::exchange(m_id, 0u);
    // No answer is awaited.
    QDBusConnection::sessionBus().send(close);
}

void DesktopNotice::SetActivatedHandler(std::function<void()> handler)
{
    m_activated = std::move(handler);
}

void DesktopNotice::ActionInvoked(uint id, const QString &action)
{
    if (id == m_id && id != 0 && action == DefaultAction && m_activated)
        m_activated();
}

void DesktopNotice::NotificationClosed(uint id, uint)
{
    if (id == m_id)
        m_id = 0;
}

} // namespace zelvan::qt
