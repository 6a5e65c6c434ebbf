// SPDX-License-Identifier: MIT
// The program's windows, made in this process under Wine: the controls without
// a font of their own, the dialog's and the dial's words take the system's
// message font at the window's dpi and follow a change of it; the readout
// keeps its own, and reads in whatever colours the system takes on.
#include "alarm/win32/form2.h"
#include "app/win32/form1.h"
#include "platform/win32/picturebox.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelvan::win32 {
namespace {

// Asked of the system here, not through the program's own code.
LOGFONTW SystemMessageFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    EXPECT_TRUE(
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi));
    return metrics.lfMessageFont;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND> *>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

struct ControlFont
{
    std::wstring className;
    bool live = false;
    LOGFONTW font{};
};

ControlFont FontOf(HWND control)
{
    ControlFont font;
    font.className = ClassOf(control);
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    // A deleted font is no longer an object: GetObject finds nothing.
    font.live = handle && GetObjectW(handle, sizeof font.font, &font.font) == sizeof font.font;
    return font;
}

void ExpectMessageFont(const ControlFont &got, UINT dpi)
{
    const LOGFONTW expected = SystemMessageFont(dpi);
    SCOPED_TRACE(testing::Message() << "a control of class "
                                    << std::string(got.className.begin(), got.className.end()));
    ASSERT_TRUE(got.live) << "holds no live font";
    EXPECT_EQ(std::wstring(got.font.lfFaceName), std::wstring(expected.lfFaceName));
    EXPECT_EQ(got.font.lfHeight, expected.lfHeight);
    EXPECT_EQ(got.font.lfWeight, expected.lfWeight);
}

class SystemLookTest : public ::testing::Test
{
protected:
    SystemLookTest()
    {
        // The last test's window, closing, asked the thread to quit; a dialog
        // would take that for its own end.
        MSG quit{};
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
            ;
        form = FindWindowW(L"Zelvan.Form1", nullptr);
        dpi = GetDpiForWindow(form);
    }

    std::vector<HWND> ChildrenOfClass(const wchar_t *className)
    {
        std::vector<HWND> found;
        for (HWND child : Children(form))
            if (ClassOf(child) == className)
                found.push_back(child);
        return found;
    }

    Form1 window{GetModuleHandleW(nullptr)};
    HWND form = nullptr;
    UINT dpi = 0;
};

TEST_F(SystemLookTest, ButtonsUseTheMessageFontAtTheWindowsDpi)
{
    ASSERT_TRUE(form);
    const std::vector<HWND> buttons = ChildrenOfClass(L"Button");
    ASSERT_EQ(buttons.size(), 2u);
    for (HWND button : buttons)
        ExpectMessageFont(FontOf(button), dpi);
}

TEST_F(SystemLookTest, ReadoutKeepsItsOwnFont)
{
    const std::vector<HWND> edits = ChildrenOfClass(L"Edit");
    ASSERT_EQ(edits.size(), 1u);
    const ControlFont readout = FontOf(edits[0]);
    ASSERT_TRUE(readout.live);
    EXPECT_EQ(std::wstring(readout.font.lfFaceName), L"Microsoft Sans Serif");
    EXPECT_EQ(readout.font.lfWeight, FW_BOLD);
    EXPECT_EQ(readout.font.lfHeight, -MulDiv(2025, static_cast<int>(dpi), 7200));
}

// The user picks another message font and text size, for the life of a test.
class NewMessageFont
{
public:
    NewMessageFont()
    {
        m_saved.cbSize = sizeof m_saved;
        EXPECT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m_saved, &m_saved, 0));
        NONCLIENTMETRICSW changed = m_saved;
        wcscpy(changed.lfMessageFont.lfFaceName, L"Courier New");
        changed.lfMessageFont.lfHeight = m_saved.lfMessageFont.lfHeight * 3 / 2;
        EXPECT_TRUE(SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof changed, &changed, 0));
    }
    ~NewMessageFont()
    {
        SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof m_saved, &m_saved, 0);
    }

private:
    NONCLIENTMETRICSW m_saved{};
};

// The dial places its words by the size of the font it prints them in.
TEST_F(SystemLookTest, DialMeasuresItsWordsInTheMessageFont)
{
    NewMessageFont larger;
    PictureBox dial(form, 999);
    MoveWindow(dial.Handle(), 0, 0, 100, 100, FALSE);
    const LOGFONTW expected = SystemMessageFont(dpi);
    ASSERT_EQ(std::wstring(expected.lfFaceName), L"Courier New");
    EXPECT_NEAR(dial.FontSize(), -expected.lfHeight * 72.0 / dpi, 72.0 / dpi / 2);
}

TEST_F(SystemLookTest, FollowsANewMessageFont)
{
    NewMessageFont larger;
    ASSERT_EQ(std::wstring(SystemMessageFont(dpi).lfFaceName), L"Courier New");
    SendMessageW(form, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    for (HWND button : ChildrenOfClass(L"Button"))
        ExpectMessageFont(FontOf(button), dpi);
    // The readout's own font is made again with it: still a live one.
    EXPECT_TRUE(FontOf(ChildrenOfClass(L"Edit").at(0)).live);
}

// High Contrast Black switched on while the program runs.
TEST_F(SystemLookTest, RepaintsTheReadoutInNewSystemColours)
{
    const int elements[] = {COLOR_BTNFACE, COLOR_BTNTEXT};
    const COLORREF saved[] = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)};
    const COLORREF highContrastBlack[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
    HWND readout = ChildrenOfClass(L"Edit").at(0);
    ShowWindow(form, SW_SHOWNOACTIVATE);
    ASSERT_TRUE(SetSysColors(2, elements, highContrastBlack));
    // Whatever the system repainted of its own accord is painted: what is
    // left to paint is the window's own doing.
    RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_FALSE(GetUpdateRect(readout, nullptr, FALSE));
    // As Windows sends it to every top-level window.
    SendMessageW(form, WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_TRUE(GetUpdateRect(readout, nullptr, FALSE)) << "the readout is not repainted";
    HDC dc = CreateCompatibleDC(nullptr);
    SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(readout));
    EXPECT_EQ(GetTextColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkColor(dc), RGB(0, 0, 0));
    DeleteDC(dc);
    SetSysColors(2, elements, saved);
}

// What the open dialog's controls use, read while it is open, before it is cancelled.
UINT g_dialogDpi = 0;
std::vector<ControlFont> g_dialogFonts;

void CALLBACK ReadDialogAndCancel(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A modal dialog is shown only once its loop first finds the queue empty;
    // on a busy machine this timer can come before that, when no control is
    // visible yet.
    HWND dialog = FindWindowW(L"#32770", L"Alarm Setting");
    if (!dialog || !IsWindowVisible(dialog))
        return;
    KillTimer(nullptr, timer);
    g_dialogDpi = GetDpiForWindow(dialog);
    // The controls a user sees; a label that only names a box for screen
    // readers is never drawn.
    for (HWND control : Children(dialog))
        if (IsWindowVisible(control))
            g_dialogFonts.push_back(FontOf(control));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

TEST_F(SystemLookTest, DialogUsesTheMessageFont)
{
    SetTimer(nullptr, 0, 50, &ReadDialogAndCancel);
    Flag enabled = False;
    std::int16_t minutes = 1;
    Win32AlarmDialog(form).Run(enabled, minutes);
    ASSERT_EQ(g_dialogFonts.size(), 5u) << "the dialog's controls were not read";
    for (const ControlFont &control : g_dialogFonts)
        ExpectMessageFont(control, g_dialogDpi);
}

} // namespace
} // namespace zelvan::win32

int main(int argc, char **argv)
{
    // As the program's manifest asks: every window at its monitor's dpi.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
