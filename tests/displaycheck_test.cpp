// SPDX-License-Identifier: MIT
#include "app/qt/displaycheck.h"

#include <gtest/gtest.h>
#include <map>

namespace zelvan::qt {
namespace {

// One row of the table: a case name, the environment as variable-to-value pairs (a variable absent
// from the map is unset), and the whole line DisplayFailureLine must return for it.
struct DisplayCase
{
    const char *name;
    std::map<std::string, std::string> env;
    const char *line;
};

// Googletest prints a failing parameter through this overload, so a failure shows only the case
// name rather than the raw bytes of the struct.
void PrintTo(const DisplayCase &c, std::ostream *os)
{
    *os << c.name;
}

class DisplayFailureLineTest : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(DisplayFailureLineTest, NamesTheDisplayAndSaysWhatToDo)
{
    const DisplayCase &c = GetParam();
    // The environment reader handed to DisplayFailureLine: a variable missing from the map reads
    // as an empty string, so an unset variable and an empty one look the same to it.
    const auto env = [&](const char *name) {
        const auto it = c.env.find(name);
        return it == c.env.end() ? std::string() : it->second;
    };
    // The comparison is of the whole text, so any change in wording, punctuation or order of the
    // parts fails the cases it touches.
    EXPECT_EQ(DisplayFailureLine(env), c.line);
}

// The cases show the rules: with QT_QPA_PLATFORM=wayland and no WAYLAND_DISPLAY the line names
// wayland-0 and leaves DISPLAY=:0 out, while wayland;xcb reports both, joined by a semicolon.
// Names must stay letters, digits and underscores, since the last lambda makes each the test's
// suffix, e.g. Environments/DisplayFailureLineTest.NamesTheDisplayAndSaysWhatToDo/x11.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayFailureLineTest,
    ::testing::Values(
        DisplayCase{"nothing_set",
                    {},
                    "no display: DISPLAY is not set. Start zelvan from a desktop session, or set "
                    "DISPLAY to a running X server."},
        DisplayCase{"x11",
                    {{"DISPLAY", "localhost:10.0"}},
                    "no display: DISPLAY=localhost:10.0 cannot be opened. Start zelvan from a "
                    "desktop session, or set DISPLAY to a running X server."},
        DisplayCase{"wayland_named",
                    {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "dead"}},
                    "no display: WAYLAND_DISPLAY=dead cannot be opened (QT_QPA_PLATFORM=wayland). "
                    "Start zelvan from a desktop session, or set WAYLAND_DISPLAY to a running "
                    "Wayland compositor."},
        DisplayCase{"wayland_default_socket",
                    {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
                    "no display: WAYLAND_DISPLAY=wayland-0 cannot be opened "
                    "(QT_QPA_PLATFORM=wayland). Start zelvan from a desktop session, or set "
                    "WAYLAND_DISPLAY to a running Wayland compositor."},
        DisplayCase{
            "both_tried",
            {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":3"}, {"WAYLAND_DISPLAY", "w"}},
            "no display: DISPLAY=:3 cannot be opened; WAYLAND_DISPLAY=w cannot be opened "
            "(QT_QPA_PLATFORM=wayland;xcb). Start zelvan from a desktop session, or set "
            "DISPLAY to a running X server or set WAYLAND_DISPLAY to a running Wayland "
            "compositor."},
        DisplayCase{"wayland_set_without_a_platform",
                    {{"WAYLAND_DISPLAY", "w"}},
                    "no display: DISPLAY is not set; WAYLAND_DISPLAY=w cannot be opened. Start "
                    "zelvan from a desktop session, or set DISPLAY to a running X server or set "
                    "WAYLAND_DISPLAY to a running Wayland compositor."},
        DisplayCase{"another_window_system",
                    {{"QT_QPA_PLATFORM", "eglfs"}},
                    "no display: the window system cannot start (QT_QPA_PLATFORM=eglfs). Start "
                    "zelvan from a desktop session, or unset QT_QPA_PLATFORM."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvan::qt
