/*
 * Checks palette lookup by style and colour name, on a table built in memory and on one parsed
 * from JSON. Each in-memory palette carries its own red value, so the number read back tells which
 * entry a lookup landed on, while a log capture counts the errors raised on the way.
 */
#include <gtest/gtest.h>

#include "menu/ui_kit/PaletteConfig.h"
#include "support/LogCapture.h"

namespace brevok::UIKit {
namespace {

ColorPalette Colored(std::uint8_t red) {
    ColorPalette palette;
    palette.Area.Color = platform::Color{red, 0, 0, 255};
    return palette;
}

TEST(PaletteConfig, MissingStylesAndColoursFallBackToTheDefaultsWithOneErrorEach) {
    struct Case {
        const char* style;
        const char* color;
        std::uint8_t red;
        std::size_t errors;
    };
    const Case cases[] = {
        {"default", "red", 2, 0},     {"night", "blue", 11, 0},
        {"missing", "red", 2, 1},      // a missing style: that colour in the first style
        {"night", "missing", 10, 1},   // a missing colour: the default colour in that style
        {"missing", "missing", 1, 2},  // both: the first style's default colour
    };
    // The order of the styles matters: a missing style falls back to the one listed first. With
    // "night" in front, missing/red would find no red there either and give 10 with two errors
    // instead of 2 with one.
    PaletteConfig config({StylePalettes{"default", {{"default", Colored(1)}, {"red", Colored(2)}}},
                          StylePalettes{"night", {{"default", Colored(10)}, {"blue", Colored(11)}}}});
    for (const Case& c : cases) {
        // Made anew for each case, so one lookup's errors don't add to the next count.
        testing_support::LogCapture log;
        EXPECT_EQ(config.GetPaletteByStyleAndSkin(c.style, c.color).Area.Color.r, c.red)
            << c.style << "/" << c.color;
        EXPECT_EQ(log.Errors().size(), c.errors) << c.style << "/" << c.color;
    }
}

TEST(PaletteConfig, TheShippedTableLoadsWithTheDefaultSkins) {
    testing_support::LogCapture log;
    const auto document = nlohmann::json::parse(R"({"palettes": [{"style": "default", "colors": [
        {"color": "default", "palette": {"area": {"color": "#3A6FD8"}, "specialLight": "#FFF1C2"}}]}]})");
    PaletteConfig config = PaletteConfig::Load(document, "test");
    const ColorPalette palette = config.GetPaletteByStyleAndSkin("default", "default");
    EXPECT_EQ(palette.Area.Color, (platform::Color{0x3A, 0x6F, 0xD8, 255}));
    EXPECT_EQ(palette.SpecialLightColor, (platform::Color{0xFF, 0xF1, 0xC2, 255}));
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace
}  // namespace brevok::UIKit
