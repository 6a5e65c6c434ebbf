// SPDX-License-Identifier: MIT
// The readout's text colour on the system's button face, whichever theme or
// High Contrast scheme gives it.
#include "platform/contrast.h"

#include <gtest/gtest.h>

namespace zelvan {
namespace {

constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour White = Rgb(255, 255, 255);

TEST(ContrastTest, RatiosAreWcags)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Rgb(0x80, 0x40, 0x20), Rgb(0x80, 0x40, 0x20)), 1.0);
    // The lightest grey that reads on white, as WCAG's examples give it.
    EXPECT_NEAR(ContrastRatio(Rgb(0x76, 0x76, 0x76), White), 4.54, 0.005);
    // Green weighs most and blue least in what the eye sees as light.
    EXPECT_GT(ContrastRatio(Rgb(0, 0x80, 0), Black), ContrastRatio(Rgb(0x80, 0, 0), Black));
    EXPECT_GT(ContrastRatio(Rgb(0x80, 0, 0), Black), ContrastRatio(Rgb(0, 0, 0x80), Black));
}

TEST(ContrastTest, ReadoutTextReadsOnEveryScheme)
{
    struct Row
    {
        const char *name;
        Colour buttonFace;
        Colour buttonText;
        Colour expected;
    };
    for (const Row &row : {
             Row{"Windows' default grey face", Rgb(240, 240, 240), Black, Black},
             Row{"classic Windows face", Rgb(212, 208, 200), Black, Black},
             Row{"Adwaita's light face, its text not quite black", Rgb(0xef, 0xef, 0xef),
                 Rgb(0x2e, 0x34, 0x36), Black},
             Row{"High Contrast White", White, Black, Black},
             Row{"High Contrast Black", Black, White, White},
             Row{"a dark scheme with yellow button text", Black, Rgb(255, 255, 0),
                 Rgb(255, 255, 0)},
             Row{"Adwaita dark", Rgb(0x35, 0x35, 0x35), Rgb(0xee, 0xee, 0xec),
                 Rgb(0xee, 0xee, 0xec)},
             Row{"dim text on a dark face", Rgb(0x40, 0x40, 0x40), Rgb(0x80, 0x80, 0x80), White},
             Row{"a mid grey where neither black nor the dark button text reads",
                 Rgb(0x70, 0x70, 0x70), Rgb(0x30, 0x30, 0x30), White},
         }) {
        SCOPED_TRACE(row.name);
        const Colour text = ReadoutTextColour(row.buttonFace, row.buttonText);
        EXPECT_EQ(text, row.expected) << std::hex << text;
        EXPECT_GE(ContrastRatio(text, row.buttonFace), ReadableContrast);
    }
}

// Whatever the face and the button text, the readout reads on it.
TEST(ContrastTest, NoFaceLeavesTheReadoutUnreadable)
{
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const Colour face = Rgb(r, g, b);
                for (const Colour buttonText : {face, Black, White, Rgb(0x80, 0x80, 0x80)}) {
                    const Colour text = ReadoutTextColour(face, buttonText);
                    ASSERT_GE(ContrastRatio(text, face), ReadableContrast)
                        << std::hex << "face " << face << ", button text " << buttonText
                        << ", readout " << text;
                }
            }
}

} // namespace
} // namespace zelvan
