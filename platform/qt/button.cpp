// SPDX-License-Identifier: MIT
#include "platform/qt/button.h"

#include <QPushButton>

namespace zelvan::qt {

void QtButton::SetCaption(const std::string &caption)
{
    m_button.setText(QString::fromStdString(caption));
    // Paints the new caption at once, before control returns to the event loop.
    m_button.repaint();
}

} // namespace zelvan::qt
