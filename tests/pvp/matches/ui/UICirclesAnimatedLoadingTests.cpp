// The spinner's gradient: evenly spaced colours blended between their neighbours.
#include <gtest/gtest.h>

#include "pvp/matches/ui/UICirclesAnimatedLoading.h"

namespace brevok::Pvp::UI {
namespace {

TEST(UICirclesAnimatedLoadingTest, TheGradientBlendsEvenlySpacedColours) {
    const platform::Color red = platform::Color::Rgb(255, 0, 0);
    const platform::Color blue = platform::Color::Rgb(0, 0, 255);
    const platform::Color green = platform::Color::Rgb(0, 255, 0);
    struct Case {
        float t;
        platform::Color colour;
    };
    // Three colours put the stops at 0, 0.5 and 1. So 0.25 lies halfway between red and blue and
    // must equal their blend at 0.5, while -1 and 2 are held to the end colours.
    const Case cases[] = {{0.0f, red},   {0.5f, blue},
                          {1.0f, green}, {0.25f, platform::Color::Lerp(red, blue, 0.5f)},
                          {-1.0f, red},  {2.0f, green}};
    for (const Case& c : cases) {
        EXPECT_EQ(UICirclesAnimatedLoading::Evaluate({red, blue, green}, c.t), c.colour) << c.t;
    }
    // Neither list has a pair to blend: no colours give white, and a single one comes back
    // unchanged at 0.3.
    EXPECT_EQ(UICirclesAnimatedLoading::Evaluate({}, 0.3f), platform::Colors::White);
    EXPECT_EQ(UICirclesAnimatedLoading::Evaluate({blue}, 0.3f), blue);
}

}  // namespace
}  // namespace brevok::Pvp::UI
