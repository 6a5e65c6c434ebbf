// SPDX-License-Identifier: MIT
#pragma once

#include "platform/button.h"

class QPushButton;

namespace zelvan::qt {

// A push button whose caption the program sets.
class QtButton final : public Button
{
public:
    explicit QtButton(QPushButton &button) : m_button(button) {}
    void SetCaption(const std::string &caption) override;

private:
    QPushButton &m_button;
};

} // namespace zelvan::qt
