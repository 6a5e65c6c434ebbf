// SPDX-License-Identifier: MIT
// The main window on Win32 with its real controls, driven with the messages
// the system sends it, and read as a user and a screen reader see it.
#include "app/win32/form1.h"
#include "platform/win32/attention.h"
#include "platform/win32/messagebox.h"
#include "tests/win32/harness.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace zelvan::win32::testing {
namespace {

// The controls' ids, as the end-to-end driver reads them too.
enum : int
{
    // The ids follow from this first one by the enum's own counting: IdText1 is 101, IdCmdStart
    // 102 and IdCmdSetAlert 103. SetUp finds each control with GetDlgItem by these numbers, so
    // adding or reordering a name here moves every id after it.
    IdPicture1 = 100,
    IdText1,
    IdCmdStart,
    IdCmdSetAlert,
};

class Form1Test : public ::testing::Test
{
protected:
    // The order matters: the stray WM_QUIT has to go before the form is shown and any modal loop
    // runs, and the controls can be looked up only once the window exists. A fatal ASSERT here
    // ends the test before its body runs.
    void SetUp() override
    {
        // A window closed by an earlier test leaves its WM_QUIT, which would end any modal loop.
        MSG quit{};
        // Each call removes one queued WM_QUIT; the empty body repeats until none is left.
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        form.Show(SW_SHOWNORMAL);
        // The window is found by its class name among this process's windows, since Show hands
        // back no handle.
        window = OwnWindowOfClass(L"Zelvan.Form1");
        ASSERT_TRUE(window);
        Picture1 = GetDlgItem(window, IdPicture1);
        Text1 = GetDlgItem(window, IdText1);
        cmdStart = GetDlgItem(window, IdCmdStart);
        cmdSetAlert = GetDlgItem(window, IdCmdSetAlert);
    }

    void TearDown() override { CancelOwnedWindowStep(); }

    // A key pressed where the focus is, through the program's own message loop.
    void Press(WPARAM key, bool control = false)
    {
        // The key goes to form.TranslateKeyboard first, as in the program's loop, and only if that
        // does not take it is it translated and dispatched to the focused control. With control
        // set, the key is pressed with Ctrl, as for Ctrl+C and Ctrl+R.
        MSG message = KeyDown(GetFocus(), key, control);
        if (!form.TranslateKeyboard(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        KeyDown(nullptr, 0);
    }

    // Pumps messages until the readout reads exactly `text` or the time runs out, and says which
    // happened; the default of 3000 ms gives the first one-second tick room to arrive late.
    bool ReadoutShows(const wchar_t *text, int milliseconds = 3000)
    {
        return PumpUntil([&] { return TextOf(Text1) == text; }, milliseconds);
    }

    static bool IsDefault(HWND button)
    {
        // BS_TYPEMASK keeps only the button-type bits of the style, so other style flags do not
        // affect the comparison.
        return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

    // The place of a control in twips on its form at a dpi.
    static RECT TwipsOf(HWND control, UINT dpi)
    {
        // GetWindowRect gives screen pixels; MapWindowPoints with a count of 2 turns both corners
        // of the RECT into the parent's client coordinates.
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&r), 2);
        // Twips are pixels times 1440 over dpi, rounded: at 96 dpi one pixel is 15 twips, so an
        // 81-pixel button is 1215 twips. The tolerances of 15 in the tests are therefore one pixel
        // at 96 dpi.
        const auto twips = [dpi](LONG pixels) { return std::lround(pixels * 1440.0 / dpi); };
        // The RECT returned holds left, top, width and height, not right and bottom; the callers'
        // expected places are written the same way.
        return {twips(r.left), twips(r.top), twips(r.right - r.left), twips(r.bottom - r.top)};
    }

    Form1 form{GetModuleHandleW(nullptr)};
    HWND window = nullptr;
    HWND Picture1 = nullptr;
    HWND Text1 = nullptr;
    HWND cmdStart = nullptr;
    HWND cmdSetAlert = nullptr;
};

TEST_F(Form1Test, OpensAsDesigned)
{
    EXPECT_EQ(TextOf(window), L"Zelvan - 00:00:00");
    EXPECT_EQ(TextOf(Text1), L"00:00:00");
    EXPECT_EQ(TextOf(cmdStart), L"Start");
    EXPECT_EQ(TextOf(cmdSetAlert), L"Alarm...");
    // The readout's font is its own: bold, and larger than the buttons'.
    LOGFONTW readout{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Text1, WM_GETFONT, 0, 0)), sizeof readout,
               &readout);
    EXPECT_EQ(readout.lfWeight, FW_BOLD);
    EXPECT_GT(FontHeight(Text1), 2 * FontHeight(cmdStart));
    // At 96 dpi, 2775 by 3615 twips is a client area of 185 by 241 pixels.
    const SIZE client = ClientTwips(window, 96);
    EXPECT_NEAR(client.cx, 2775, 15);
    EXPECT_NEAR(client.cy, 3615, 15);
    // As with TwipsOf, each place's right and bottom are a width and a height in twips.
    const struct
    {
        HWND control;
        RECT place;
    } places[] = {{Picture1, {240, 120, 2295, 2295}},
                  {cmdStart, {120, 3120, 1215, 375}},
                  {cmdSetAlert, {1440, 3120, 1215, 375}},
                  {Text1, {480, 2520, 1815, 405}}};
    for (const auto &[control, place] : places) {
        const RECT at = TwipsOf(control, 96);
        EXPECT_NEAR(at.left, place.left, 15) << TextOf(control).c_str();
        EXPECT_NEAR(at.top, place.top, 15) << TextOf(control).c_str();
        EXPECT_NEAR(at.right, place.right, 15) << TextOf(control).c_str();
        EXPECT_NEAR(at.bottom, place.bottom, 15) << TextOf(control).c_str();
    }
    // The focus starts on Start, the default button; Tab goes to the alarm
    // button and back, past the dial and the readout.
    EXPECT_EQ(GetFocus(), cmdStart);
    EXPECT_TRUE(IsDefault(cmdStart));
    // Tab skips the dial and the readout, so the two buttons are the only stops and two presses
    // bring the focus back.
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), cmdSetAlert);
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), cmdStart);
}

TEST_F(Form1Test, CountsFromStartStopsAndContinuesWithTheButtonAndEnter)
{
    // BM_CLICK is sent, so the click has been handled and the caption changed before SendMessageW
    // returns.
    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    EXPECT_EQ(TextOf(cmdStart), L"Stop");
    ASSERT_TRUE(ReadoutShows(L"00:00:01")) << TextOf(Text1).c_str();
    EXPECT_EQ(TextOf(window), L"Zelvan - 00:00:01");
    Press(VK_RETURN);
    EXPECT_EQ(TextOf(cmdStart), L"Continue");
    const std::wstring held = TextOf(Text1);
    // 1500 ms is longer than one tick's second, so a count still running would change the readout
    // within it.
    EXPECT_FALSE(PumpUntil([&] { return TextOf(Text1) != held; }, 1500));
    Press(VK_RETURN);
    EXPECT_EQ(TextOf(cmdStart), L"Stop");
}

TEST_F(Form1Test, EnterPressesTheButtonWithTheFocus)
{
    SetFocus(cmdSetAlert);
    // Moving the focus to the alarm button makes it the default push button, which is why Enter
    // opens the dialog.
    EXPECT_TRUE(IsDefault(cmdSetAlert));
    EXPECT_FALSE(IsDefault(cmdStart));
    std::wstring opened;
    // Cancel is posted rather than sent, so the dialog's own modal loop picks it up and ends;
    // Press returns only after that, by which time `opened` is set.
    WhenOwnedWindowShows(window, [&](HWND dialog) {
        opened = TextOf(dialog);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Press(VK_RETURN);
    EXPECT_EQ(opened, L"Alarm Setting");
    EXPECT_EQ(TextOf(cmdStart), L"Start");
    SetFocus(cmdStart);
    EXPECT_TRUE(IsDefault(cmdStart));
    EXPECT_FALSE(IsDefault(cmdSetAlert));
}

TEST_F(Form1Test, DialAndReadoutMenuCopiesResetsAndKeepsOnTop)
{
    // Asks for the control's menu as a right click at its centre would, in screen coordinates, and
    // returns the items of the menu that opens.
    const auto menuOf = [&](HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return ReadNextMenu([&] { SendMessageW(control, WM_CONTEXTMENU, WPARAM(control), at); });
    };
    const std::vector<MenuItem> items = menuOf(Picture1);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, L"&Copy\tCtrl+C");
    EXPECT_EQ(items[1].text, L"");
    EXPECT_EQ(items[2].text, L"&Reset\tCtrl+R");
    EXPECT_EQ(items[3].text, L"&Lap\tCtrl+L");
    EXPECT_EQ(items[4].text, L"La&ps");
    EXPECT_EQ(items[5].text, L"&Always on top");
    EXPECT_FALSE(items[5].checked);
    // The readout's menu is the dial's, from the mouse and from the keyboard.
    EXPECT_EQ(menuOf(Text1).size(), 6u);
    // An lParam of -1 marks WM_CONTEXTMENU as coming from the keyboard rather than the mouse.
    EXPECT_EQ(
        ReadNextMenu([&] { SendMessageW(window, WM_CONTEXTMENU, WPARAM(window), -1); }).size(), 6u);

    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    ASSERT_TRUE(ReadoutShows(L"00:00:01"));
    // The second click stops the count, so Reset below is tried on a paused watch, which also
    // sends the button back to Start.
    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    SendMessageW(window, WM_COMMAND, items[2].id, 0);
    EXPECT_EQ(TextOf(Text1), L"00:00:00");
    EXPECT_EQ(TextOf(window), L"Zelvan - 00:00:00");
    EXPECT_EQ(TextOf(cmdStart), L"Start");

    // Always on top is a toggle: the first command sets WS_EX_TOPMOST and checks the item, the
    // second clears the style again.
    SendMessageW(window, WM_COMMAND, items[5].id, 0);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(menuOf(Picture1).at(5).checked);
    SendMessageW(window, WM_COMMAND, items[5].id, 0);
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(Form1Test, CtrlCCopiesTheReadoutAndCtrlRResetsWhereverTheFocusIs)
{
    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    ASSERT_TRUE(ReadoutShows(L"00:00:01"));
    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    // The focus is moved away from Start to show that the shortcuts do not depend on which control
    // has it.
    SetFocus(cmdSetAlert);
    Press('C', true);
    ASSERT_TRUE(OpenClipboard(window));
    HANDLE copied = GetClipboardData(CF_UNICODETEXT);
    // GlobalLock gives the clipboard's text, copied into the string before unlocking; with no
    // Unicode text on the clipboard the string stays empty and the comparison below fails.
    const std::wstring text = copied ? static_cast<const wchar_t *>(GlobalLock(copied)) : L"";
    if (copied)
        GlobalUnlock(copied);
    CloseClipboard();
    EXPECT_EQ(text, TextOf(Text1));
    EXPECT_EQ(TextOf(cmdStart), L"Continue");

    Press('R', true);
    EXPECT_EQ(TextOf(Text1), L"00:00:00");
    EXPECT_EQ(TextOf(window), L"Zelvan - 00:00:00");
    EXPECT_EQ(TextOf(cmdStart), L"Start");
    // R alone is no shortcut.
    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    ASSERT_TRUE(ReadoutShows(L"00:00:01"));
    // The readout already shows at least 00:00:01 here, so a reset by the bare key would show as
    // 00:00:00.
    Press('R');
    EXPECT_NE(TextOf(Text1), L"00:00:00");
}

TEST_F(Form1Test, CaptionKeepsCountingWhileMinimised)
{
    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window));
    EXPECT_TRUE(PumpUntil([&] { return TextOf(window) == L"Zelvan - 00:00:02"; }, 4000))
        << TextOf(window).c_str();
    // Nothing inside the window is drawn while nobody can see it; it catches up on restoring.
    EXPECT_EQ(TextOf(Text1), L"00:00:00");
    ShowWindow(window, SW_RESTORE);
    // substr(9) drops the nine characters of "Zelvan - ", leaving the caption's count to compare
    // with the restored readout.
    EXPECT_TRUE(PumpUntil([&] { return TextOf(Text1) == TextOf(window).substr(9); }, 1500));
}

TEST_F(Form1Test, ScreenReadersReadEachControlsName)
{
    const Spoken readout = ScreenReaderReads(Text1);
    EXPECT_EQ(readout.name, L"Elapsed time");
    EXPECT_EQ(readout.value, L"00:00:00");
    EXPECT_EQ(ScreenReaderReads(Picture1).name, L"Dial");
    EXPECT_EQ(ScreenReaderReads(cmdStart).name, L"Start");
    EXPECT_EQ(ScreenReaderReads(cmdSetAlert).name, L"Alarm...");
    SendMessageW(cmdStart, BM_CLICK, 0, 0);
    EXPECT_EQ(ScreenReaderReads(cmdStart).name, L"Stop");
    ASSERT_TRUE(ReadoutShows(L"00:00:01"));
    EXPECT_EQ(ScreenReaderReads(Text1).value, L"00:00:01");
    EXPECT_EQ(ScreenReaderReads(Text1).name, L"Elapsed time");
}

TEST_F(Form1Test, MovesToAnotherScaleWithItsSizeInTwipsAndLiveFonts)
{
    // The fonts' heights at 96 dpi are the baseline that each scale below is compared with.
    const int buttonFont = FontHeight(cmdStart);
    const int readoutFont = FontHeight(Text1);
    ASSERT_GT(buttonFont, 0);
    ASSERT_GT(readoutFont, 0);
    FontWatch fonts(window);
    UINT from = 96;
    // Going up, back down and up again checks both directions and that a second change from the
    // same scale lands the same way; `from` carries the previous dpi into each move.
    for (const UINT dpi : {144u, 96u, 144u}) {
        // The window must take exactly the rectangle the move suggests, offset by the dpi so each
        // step lands somewhere different.
        const RECT suggested = MoveToDpi(window, from, dpi, {40 + static_cast<LONG>(dpi), 30});
        from = dpi;
        RECT frame{};
        GetWindowRect(window, &frame);
        EXPECT_TRUE(EqualRect(&frame, &suggested))
            << "at " << dpi << " dpi the window is at " << frame.left << "," << frame.top << " "
            << frame.right - frame.left << "x" << frame.bottom - frame.top;
        const SIZE client = ClientAtDpi(window, dpi);
        // At 144 dpi the client should be 2775 × 144 / 1440 = 277.5 pixels wide, within a pixel;
        // at 96 dpi it is 185.
        EXPECT_NEAR(client.cx, 2775.0 * dpi / 1440, 1) << dpi << " dpi";
        EXPECT_NEAR(client.cy, 3615.0 * dpi / 1440, 1) << dpi << " dpi";
        const RECT button = TwipsOf(cmdSetAlert, dpi);
        EXPECT_NEAR(button.left, 1440, 15) << dpi << " dpi";
        // `right` here is the button's width in twips, which must stay 1215 at every scale.
        EXPECT_NEAR(button.right, 1215, 15) << dpi << " dpi";
        const double scale = dpi / 96.0;
        // At 144 dpi the scale is 1.5, so each font must be one and a half times its 96-dpi
        // height, within a pixel.
        EXPECT_NEAR(FontHeight(cmdStart), buttonFont * scale, 1) << dpi << " dpi";
        EXPECT_NEAR(FontHeight(cmdSetAlert), buttonFont * scale, 1) << dpi << " dpi";
        EXPECT_NEAR(FontHeight(Text1), readoutFont * scale, 1) << dpi << " dpi";
    }
    EXPECT_EQ(fonts.Faults(), std::vector<std::wstring>{}) << "controls without a live font";
}

// A warning the window's message box gives: its title and text, once shown.
struct Shown
{
    std::wstring title;
    std::wstring text;
};

// Called for each child of the box; `text` carries a pointer to the string to fill. Static
// controls with no text are passed over, a later match overwrites an earlier one, and returning
// TRUE lets the enumeration go on.
BOOL CALLBACK FindMessageText(HWND control, LPARAM text)
{
    wchar_t className[32] = {};
    // Class names are read into 32 characters; a longer one is cut short and simply does not
    // match.
    GetClassNameW(control, className, 32);
    if (std::wstring(className) == L"Static" && GetWindowTextLengthW(control) > 0)
        *reinterpret_cast<std::wstring *>(text) = TextOf(control);
    return TRUE;
}

// Closes the next box `owner` owns, keeping what it said.
void ReadAndCloseNextBox(HWND owner, Shown &shown)
{
    // `shown` is captured by reference and filled when the box appears, so it must live until the
    // box has been shown and closed; posting IDOK lets the box's own loop close it.
    WhenOwnedWindowShows(owner, [&shown](HWND box) {
        shown.title = TextOf(box);
        EnumChildWindows(box, &FindMessageText, reinterpret_cast<LPARAM>(&shown.text));
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
}

TEST_F(Form1Test, WarnsOverItselfOnceTheTickIsDoneAndKnowsTheUserIsThere)
{
    EXPECT_TRUE(FlashAttention(window).UserIsAtProgram());
    Win32MessageBox messageBox(window);
    Shown shown;
    ReadAndCloseNextBox(window, shown);
    messageBox.Warning("Tempo scaduto!", "Zelvan - 00:01:00");
    // Warning returns before its box appears; the box shows only once messages are pumped.
    EXPECT_EQ(shown.title, L"") << "the warning held up the tick that gave it";
    EXPECT_TRUE(PumpUntil([&] { return !shown.title.empty(); }, 5000));
    EXPECT_EQ(shown.title, L"Zelvan - 00:01:00");
    EXPECT_EQ(shown.text, L"Tempo scaduto!");
}

// The alarm dialog, opened from the main window as the user opens it.
class AlarmDialogTest : public Form1Test
{
protected:
    enum : int
    {
        // IdLabel1 and IdTxtTimeSet count on from here as 102 and 103; these are looked up in the
        // dialog, so they do not clash with the main window's ids.
        IdChkEnabled = 101,
        IdLabel1,
        IdTxtTimeSet,
    };

    // Opens the dialog with the alarm button and runs `step` inside it; the
    // step ends the dialog.
    void InDialog(const std::function<void(HWND)> &step)
    {
        bool opened = false;
        WhenOwnedWindowShows(window, [&](HWND dialog) {
            opened = true;
            step(dialog);
        });
        // Sending BM_CLICK does not return until the modal dialog has closed, so a step that does
        // not end the dialog leaves this call waiting.
        SendMessageW(cmdSetAlert, BM_CLICK, 0, 0);
        EXPECT_TRUE(opened);
    }

    static bool IsChecked(HWND dialog)
    {
        return SendDlgItemMessageW(dialog, IdChkEnabled, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    static std::wstring Minutes(HWND dialog) { return TextOf(GetDlgItem(dialog, IdTxtTimeSet)); }
    static void Type(HWND dialog, const wchar_t *minutes)
    {
        // Sets the edit's text directly; no keystrokes reach the control.
        SetDlgItemTextW(dialog, IdTxtTimeSet, minutes);
    }
    static void PostKey(HWND dialog, WPARAM key)
    {
        // The key is posted, with a repeat count of 1 in lParam, so the dialog's own modal loop
        // handles it as the user's key would be.
        PostMessageW(GetDlgItem(dialog, IdTxtTimeSet), WM_KEYDOWN, key, 1);
    }
};

TEST_F(AlarmDialogTest, OpensModalOverTheWindowAsDesigned)
{
    // Away from the screen's edges, which the dialog keeps within.
    SetWindowPos(window, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    InDialog([&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"Alarm Setting");
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), window);
        EXPECT_FALSE(IsWindowEnabled(window)) << "the main window works while the dialog is open";
        const SIZE client = ClientTwips(dialog, 96);
        // 1440 twips is one inch, 96 pixels at 96 dpi; 3390 twips is 226 pixels.
        EXPECT_NEAR(client.cx, 3390, 15);
        EXPECT_NEAR(client.cy, 1440, 15);
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IdChkEnabled)), L"Abilita l'allarme");
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IdLabel1)), L"Tempo limite in minuti:");
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDOK)), L"OK");
        EXPECT_EQ(TextOf(GetDlgItem(dialog, IDCANCEL)), L"Annulla");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IdChkEnabled));
        EXPECT_EQ(ScreenReaderReads(GetDlgItem(dialog, IdTxtTimeSet)).name,
                  L"Tempo limite in minuti");
        EXPECT_EQ(ScreenReaderReads(GetDlgItem(dialog, IdChkEnabled)).name, L"Abilita l'allarme");
        // Centred over the window.
        RECT over{};
        RECT frame{};
        GetWindowRect(window, &over);
        GetWindowRect(dialog, &frame);
        // left + right is twice the centre, so a tolerance of 2 allows the centres to differ by
        // one pixel.
        EXPECT_NEAR(frame.left + frame.right, over.left + over.right, 2);
        EXPECT_NEAR(frame.top + frame.bottom, over.top + over.bottom, 2);
        PostKey(dialog, VK_ESCAPE);
    });
    EXPECT_TRUE(IsWindowEnabled(window));
    // The keyboard is back where it was.
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), cmdSetAlert);
}

TEST_F(AlarmDialogTest, EnterKeepsTheSettingAndEscapeAndCancelLeaveIt)
{
    // Four openings in turn: Enter applies an armed alarm of one minute, then Escape and the
    // Cancel button each discard changes, and the last opening shows the minutes are still those
    // set with Enter.
    InDialog([&](HWND dialog) {
        EXPECT_FALSE(IsChecked(dialog));
        SendDlgItemMessageW(dialog, IdChkEnabled, BM_CLICK, 0, 0);
        Type(dialog, L"1");
        PostKey(dialog, VK_RETURN);
    });
    InDialog([&](HWND dialog) {
        EXPECT_TRUE(IsChecked(dialog));
        EXPECT_EQ(Minutes(dialog), L"1");
        SendDlgItemMessageW(dialog, IdChkEnabled, BM_CLICK, 0, 0);
        Type(dialog, L"5");
        PostKey(dialog, VK_ESCAPE);
    });
    InDialog([&](HWND dialog) {
        EXPECT_TRUE(IsChecked(dialog));
        EXPECT_EQ(Minutes(dialog), L"1");
        Type(dialog, L"7");
        SendDlgItemMessageW(dialog, IDCANCEL, BM_CLICK, 0, 0);
    });
    InDialog([&](HWND dialog) {
        EXPECT_EQ(Minutes(dialog), L"1");
        SendDlgItemMessageW(dialog, IDCANCEL, BM_CLICK, 0, 0);
    });
}

TEST_F(AlarmDialogTest, WarnsOverTheDialogOfMinutesOutOfRange)
{
    InDialog([&](HWND dialog) {
        SendDlgItemMessageW(dialog, IdChkEnabled, BM_CLICK, 0, 0);
        Type(dialog, L"0");
        Shown shown;
        ReadAndCloseNextBox(dialog, shown);
        // The warning over the dialog is modal, so the click returns only after the step has read
        // and closed it; `shown` is already filled on the next line.
        SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
        EXPECT_EQ(shown.title, L"Alarm Setting");
        EXPECT_EQ(shown.text, L"Impostare un valore tra 1 e 60 minuti.");
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog closed on 0 minutes";
        SendDlgItemMessageW(dialog, IDCANCEL, BM_CLICK, 0, 0);
    });
}

TEST_F(AlarmDialogTest, WindowsWarningShowsOverTheDialogWhileItIsOpen)
{
    Win32MessageBox messageBox(window);
    InDialog([&](HWND dialog) {
        Shown shown;
        // Owned by the disabled window, the box would give it back the
        // keyboard on closing, under the dialog.
        ReadAndCloseNextBox(dialog, shown);
        messageBox.Warning("Tempo scaduto!", "Zelvan - 00:01:00");
        EXPECT_TRUE(PumpUntil([&] { return !shown.title.empty(); }, 5000));
        EXPECT_EQ(shown.text, L"Tempo scaduto!");
        // Closing the warning leaves the dialog modal, so the main window is still disabled.
        EXPECT_FALSE(IsWindowEnabled(window));
        SendDlgItemMessageW(dialog, IDCANCEL, BM_CLICK, 0, 0);
    });
}

TEST_F(AlarmDialogTest, MovesToAnotherScaleWithItsSizeInTwipsAndLiveFonts)
{
    InDialog([&](HWND dialog) {
        HWND box = GetDlgItem(dialog, IdChkEnabled);
        const int font = FontHeight(box);
        EXPECT_GT(font, 0);
        FontWatch fonts(dialog);
        UINT from = 96;
        for (const UINT dpi : {144u, 96u, 144u}) {
            // The offset differs from the main window's test; each step again has to land exactly
            // on the suggested rectangle.
            const RECT suggested = MoveToDpi(dialog, from, dpi, {60, 50 + static_cast<LONG>(dpi)});
            from = dpi;
            RECT frame{};
            GetWindowRect(dialog, &frame);
            EXPECT_TRUE(EqualRect(&frame, &suggested)) << dpi << " dpi";
            const SIZE client = ClientAtDpi(dialog, dpi);
            EXPECT_NEAR(client.cx, 3390.0 * dpi / 1440, 1) << dpi << " dpi";
            // 1440 twips is one inch, so the client height at any scale is the dpi itself in
            // pixels, e.g. 144 at 144 dpi.
            EXPECT_NEAR(client.cy, 1440.0 * dpi / 1440, 1) << dpi << " dpi";
            EXPECT_NEAR(TwipsOf(GetDlgItem(dialog, IDCANCEL), dpi).left, 2040, 15) << dpi;
            // The int{} conversions give the braced list a single element type, since the enum's
            // values and IDOK are of different types.
            for (const int id :
                 {int{IdChkEnabled}, int{IdLabel1}, int{IdTxtTimeSet}, IDOK, IDCANCEL})
                EXPECT_NEAR(FontHeight(GetDlgItem(dialog, id)), font * dpi / 96.0, 1)
                    << "control " << id << " at " << dpi << " dpi";
        }
        EXPECT_EQ(fonts.Faults(), std::vector<std::wstring>{}) << "controls without a live font";
        SendDlgItemMessageW(dialog, IDCANCEL, BM_CLICK, 0, 0);
    });
}

} // namespace
} // namespace zelvan::win32::testing
