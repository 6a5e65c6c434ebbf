// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace zelvan {

// A notice on the desktop that stays in its list of notifications until the
// user sees it or it is withdrawn; one at most stands for the program.
class Notice
{
public:
    virtual ~Notice() = default;
    // Shows the notice, in place of one still standing. Never waits on the
    // desktop, and does nothing where the desktop has no notifications.
    virtual void Post(const std::string &title, const std::string &text) = 0;
    // Takes down the notice standing, if any.
    virtual void Withdraw() = 0;
    // What runs when the user activates the notice (a click on it).
    virtual void SetActivatedHandler(std::function<void()> handler) = 0;
};

} // namespace zelvan
