/*
 * Checks that this changer tints through the material colour, leaves the renderer's own colour
 * alone, and that the drawn colour combines the two.
 */
#include "app/tweens/SpriteColorChangerByPropertyBlock.h"

#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

using platform::Color;
using platform::SpriteRenderer;

TEST(SpriteColorChangerByPropertyBlockTest, TintsEachRendererThroughItsMaterialColourAndKeepsItsOwn) {
    testing_support::FrameStepper stepper;
    platform::TweenManager tweens{stepper.Loop()};
    SpriteRenderer grey;
    SpriteRenderer white;
    grey.SetColor(Color{128, 128, 128, 255});
    SpriteColorChangerByPropertyBlock changer(tweens, {&grey, &white});
    // The starting colour comes from the first renderer's own colour.
    EXPECT_EQ(changer.CurrentColor(), grey.GetColor().ToVector());

    changer.TweenColor({1.0f, 0.0f, 0.0f, 1.0f}, 0.5f);
    // Two half-second frames outlast the half-second tween, so the ease does not matter.
    stepper.Step(2, 0.5);

    for (const SpriteRenderer* renderer : {&grey, &white}) {
        EXPECT_EQ(renderer->MaterialColor(), (Color{255, 0, 0, 255}));
    }
    EXPECT_EQ(grey.GetColor(), (Color{128, 128, 128, 255}));
    // The colours multiply per channel: 128 * 255 / 255 = 128 for red, 128 * 0 = 0 for green and
    // blue.
    EXPECT_EQ(grey.DrawColor(), (Color{128, 0, 0, 255}));
    EXPECT_EQ(white.DrawColor(), (Color{255, 0, 0, 255}));
}

}  // namespace
}  // namespace app
