/*
 * Checks hex parsing, tinting, fading, blending and conversion to and from float channels. Results
 * are held to 0..255 and halves round up, so 127.5 becomes 128.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Color.h"

namespace platform {
namespace {

TEST(ColorTest, ParsesHexWithAndWithoutAlpha) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    const Case cases[] = {
        {"#FF8000", true, Color{255, 128, 0, 255}},
        {"#ff800040", true, Color{255, 128, 0, 64}},
        {"#000000", true, Color{0, 0, 0, 255}},
        {"FF8000", false, {}},
        {"#FF800", false, {}},
        {"#FF80000", false, {}},
        {"#GG0000", false, {}},
        {"#", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // The output starts as a recognisable colour because a failed parse must leave it as it
        // was, not cleared or half written.
        Color out = Color{1, 2, 3, 4};
        EXPECT_EQ(Color::TryParseHex(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, (c.ok ? c.expected : Color{1, 2, 3, 4})) << c.text;
    }
}

TEST(ColorTest, TintFadeAndLerpStayInRange) {
    const Color orange{255, 128, 0, 255};
    EXPECT_EQ(orange.Tinted(Colors::White), orange);
    // Tinting multiplies channel by channel, alpha included: 255 * 128 / 255 is 128, and a tint
    // alpha of 0 gives 0.
    EXPECT_EQ(orange.Tinted(Color{128, 255, 255, 0}), (Color{128, 128, 0, 0}));
    EXPECT_EQ(orange.Faded(0.5f).a, 128);
    EXPECT_EQ(orange.Faded(2.0f).a, 255);
    EXPECT_EQ(orange.Faded(-1.0f).a, 0);
    EXPECT_EQ(Color::Lerp(Colors::Black, Colors::White, 0.5f), (Color{128, 128, 128, 255}));
    EXPECT_EQ(Color::Lerp(Colors::Black, Colors::White, 3.0f), Colors::White);
}

TEST(ColorTest, FloatChannelsRoundTripAndAreHeldInRange) {
    const Color orange{255, 128, 0, 64};
    EXPECT_EQ(Color::FromVector(orange.ToVector()), orange);
    EXPECT_FLOAT_EQ(orange.ToVector().g, 128.0f / 255.0f);
    // NaN has no place in the range and must come out as 0.
    EXPECT_EQ(Color::FromVector({1.5f, -0.5f, std::nanf(""), 0.5f}), (Color{255, 0, 0, 128}));
}

}  // namespace
}  // namespace platform
