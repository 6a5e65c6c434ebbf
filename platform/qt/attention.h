// SPDX-License-Identifier: MIT
#pragma once

#include "platform/attention.h"

class QWidget;

namespace zelvan::qt {

// The desktop's request for attention for a window (QApplication::alert).
class QtAttention final : public Attention
{
public:
    explicit QtAttention(QWidget &window) : m_window(window) {}
    bool UserIsAtProgram() const override;
    void Request() override;
    void BringForward() override;

private:
    QWidget &m_window;
};

} // namespace zelvan::qt
