// SPDX-License-Identifier: MIT
#include "platform/qt/attention.h"

#include "platform/qt/windowmanager.h"

#include <QApplication>
#include <QWidget>

namespace zelvan::qt {

bool QtAttention::UserIsAtProgram() const
{
    // The main window, the alarm dialog or a warning: any of them active means
    // the user is here.
    return QApplication::activeWindow() != nullptr;
}

void QtAttention::Request()
{
    // The request clears when the user comes to the window.
    AskForAttention(m_window);
}

void QtAttention::BringForward()
{
    if (m_window.isMinimized())
        m_window.showNormal();
    // An open warning blocks the window beneath it: the user is taken to it.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = &m_window;
    front->raise();
    front->activateWindow();
}

} // namespace zelvan::qt
