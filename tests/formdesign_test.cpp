// SPDX-License-Identifier: MIT
// The two windows' tables, which both front ends build from: every control
// on its form and clear of the others, the tab order as listed, one button for
// Enter, and the texts that are put together from them.
#include "alarm/alarmsetting.h"
#include "alarm/form2design.h"
#include "app/form1design.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zelvan {
namespace {

// Two places overlap only when each starts before the other ends, across and down. The comparisons
// are strict, so edges that only touch do not count: a at left 0, width 100 and b at left 100 give
// 100 < 100, false, so no overlap.
bool Overlap(const TwipsRect &a, const TwipsRect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The parameter is a pointer to a form's table, so each TEST_P below runs once for every window
// listed in INSTANTIATE_TEST_SUITE_P.
class FormDesignTest : public ::testing::TestWithParam<const FormDesign *>
{
};

TEST_P(FormDesignTest, EveryControlLiesOnTheFormClearOfTheOthers)
{
    const FormDesign &form = *GetParam();
    std::set<std::string> names;
    for (const ControlDesign &control : form.controls) {
        SCOPED_TRACE(control.name);
        // insert returns false in second when the name is already in the set, which catches a
        // control named twice.
        EXPECT_TRUE(names.insert(control.name).second) << "named twice";
        EXPECT_GT(control.place.width, 0);
        EXPECT_GT(control.place.height, 0);
        EXPECT_GE(control.place.left, 0);
        EXPECT_GE(control.place.top, 0);
        // The right and bottom edges may reach the client width and height exactly, but not pass
        // them.
        EXPECT_LE(control.place.left + control.place.width, form.clientWidth);
        EXPECT_LE(control.place.top + control.place.height, form.clientHeight);
        // Controls are compared by address so that none is tested against itself; each pair is
        // checked from both sides.
        for (const ControlDesign &other : form.controls)
            if (&other != &control) {
                EXPECT_FALSE(Overlap(control.place, other.place)) << "covers " << other.name;
            }
    }
}

TEST_P(FormDesignTest, ListsTheControlsInTabOrderWithOneButtonForEnter)
{
    // The front ends make the controls in the table's order, which is the
    // tab order on Windows.
    const FormDesign &form = *GetParam();
    // Each flag is a bool, so it adds 0 or 1 to these counts.
    int defaults = 0;
    int cancels = 0;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const ControlDesign &control = form.controls[i];
        // A control's tabIndex must equal its position in the table, counted from 0.
        EXPECT_EQ(control.tabIndex, static_cast<int>(i)) << control.name;
        defaults += control.isDefault;
        cancels += control.isCancel;
        if (control.isDefault || control.isCancel) {
            EXPECT_EQ(control.kind, ControlKind::Button) << control.name;
        }
    }
    // Exactly one button takes Enter, and at most one takes Escape.
    EXPECT_EQ(defaults, 1);
    EXPECT_LE(cancels, 1);
}

// Each instance is named from the form's own name field, so a failure shows which window broke.
INSTANTIATE_TEST_SUITE_P(Windows, FormDesignTest, ::testing::Values(&Form1Design(), &Form2Design()),
                         [](const auto &info) { return std::string(info.param->name); });

TEST(FormDesign, DescribesTheWindowsAsTheUserSeesThem)
{
    const FormDesign &form1 = Form1Design();
    EXPECT_STREQ(form1.caption, "Zelvan - 00:00:00");
    EXPECT_EQ(form1.clientWidth, 2775);
    EXPECT_EQ(form1.clientHeight, 3615);
    EXPECT_STREQ(form1.Control("cmdStart").text, "Start");
    EXPECT_TRUE(form1.Control("cmdStart").isDefault);
    EXPECT_FALSE(form1.Control("Text1").tabStop);
    EXPECT_STREQ(form1.Control("Text1").accessibleName, "Elapsed time");

    const FormDesign &form2 = Form2Design();
    EXPECT_STREQ(form2.caption, "Alarm Setting");
    EXPECT_EQ(form2.clientWidth, 3390);
    EXPECT_EQ(form2.clientHeight, 1440);
    EXPECT_TRUE(form2.Control("cmdOK").isDefault);
    EXPECT_TRUE(form2.Control("cmdCancel").isCancel);
    EXPECT_FALSE(form2.Control("Label1").tabStop);
}

TEST(FormDesign, EnterPressesTheFocusedButtonElseTheDefault)
{
    const FormDesign &form = Form1Design();
    // A null result becomes "none", so a case where no button takes Enter still compares as a
    // string.
    const auto enter = [&form](const char *focused) {
        const ControlDesign *button = ButtonForEnter(form, focused);
        return std::string(button ? button->name : "none");
    };
    EXPECT_EQ(enter("cmdSetAlert"), "cmdSetAlert");
    EXPECT_EQ(enter("cmdStart"), "cmdStart");
    // A focused control that is not a button, and an empty focus name, both fall to the default
    // button.
    EXPECT_EQ(enter("Text1"), "cmdStart");
    EXPECT_EQ(enter(""), "cmdStart");
    EXPECT_EQ(std::string(ButtonForEnter(Form2Design(), "txtTimeSet")->name), "cmdOK");
    EXPECT_EQ(std::string(ButtonForEnter(Form2Design(), "cmdCancel")->name), "cmdCancel");
}

TEST(FormDesign, PixelsFollowTheDpiToTheNearest)
{
    // Pixels are twips times dpi over 1440, rounded to the nearest. For example, 2775 × 144 / 1440
    // = 277.5 goes up to 278, 7 × 96 / 1440 ≈ 0.47 gives 0, and 8 × 96 / 1440 ≈ 0.53 gives 1.
    EXPECT_EQ(TwipsToPixels(2775, 96), 185);
    EXPECT_EQ(TwipsToPixels(2775, 144), 278); // 277.5
    EXPECT_EQ(TwipsToPixels(3615, 192), 482);
    EXPECT_EQ(TwipsToPixels(7, 96), 0);
    EXPECT_EQ(TwipsToPixels(8, 96), 1);
}

TEST(DialMenu, MarksMnemonicsAndNamesWhatItOffers)
{
    const DialMenuDesign &menu = DialMenu();
    // The & goes before the mnemonic letter where it occurs in the text. A letter that the text
    // lacks leaves the text unmarked.
    EXPECT_EQ(MnemonicText(menu.copy), "&Copy");
    EXPECT_EQ(MnemonicText(menu.alwaysOnTop), "&Always on top");
    EXPECT_EQ(MnemonicText(MenuItemDesign{.text = "Laps", .mnemonic = 'p'}), "La&ps");
    EXPECT_EQ(MnemonicText(MenuItemDesign{.text = "Laps", .mnemonic = 'x'}), "Laps");
    EXPECT_EQ(menu.copy.ctrlKey, 'C');
    EXPECT_EQ(menu.reset.ctrlKey, 'R');
    EXPECT_TRUE(menu.alwaysOnTop.checkable);

    const auto items = menu.Items();
    // OfferedItems joins the names with commas and puts "and" before the last one; a single item
    // stands alone.
    EXPECT_EQ(OfferedItems({items.begin(), items.end()}),
              "Copy, Reset, Lap, Laps and Always on top");
    EXPECT_EQ(MnemonicText(menu.laps), "La&ps");
    EXPECT_EQ(menu.lap.ctrlKey, 'L');
    EXPECT_EQ(OfferedItems({&menu.copy}), "Copy");
    // Without the always-on-top option, the description stops at Laps.
    EXPECT_NE(DialDescription(false).find("offers Copy, Reset, Lap and Laps."), std::string::npos);
    EXPECT_NE(DialDescription(true).find("offers Copy, Reset, Lap, Laps and Always on top."),
              std::string::npos);
}

TEST(SeparatorsFromLocale, TakesAnAsciiDecimalSeparatorOnly)
{
    // Only a decimal separator of exactly one ASCII character is taken. The group separator passes
    // through as given, even when it is not ASCII.
    EXPECT_EQ(SeparatorsFromLocale(",", ".").decimal, ',');
    EXPECT_EQ(SeparatorsFromLocale(",", ".").group, ".");
    // Arabic's decimal separator (U+066B) and a two-character one leave the point.
    EXPECT_EQ(SeparatorsFromLocale("\xD9\xAB", "\xD9\xAC").decimal, '.');
    EXPECT_EQ(SeparatorsFromLocale("\xD9\xAB", "\xD9\xAC").group, "\xD9\xAC");
    // A separator of two characters, or an empty one, leaves the decimal point as '.'.
    EXPECT_EQ(SeparatorsFromLocale(",,", "").decimal, '.');
    EXPECT_EQ(SeparatorsFromLocale("", "").decimal, '.');
}

} // namespace
} // namespace zelvan
