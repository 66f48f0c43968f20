/*
 * Checks how a colour changer picks its starting colour, which renderers it writes to, and who
 * owns its tweens. The first renderer that exists supplies the start, or white if there is none,
 * and null entries are skipped. Tweens are tagged with the changer and end when it is destroyed.
 */
#include "app/tweens/SpriteColorChanger.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/tweens/SpriteColorChangerByPropertyBlock.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

using platform::Color;
using platform::SpriteRenderer;

class SpriteColorChangerTest : public ::testing::Test {
protected:
    // Must stay above _tweens, which is built from this stepper's loop and has to be destroyed
    // before it.
    testing_support::FrameStepper _stepper;
    platform::TweenManager _tweens{_stepper.Loop()};
};

TEST_F(SpriteColorChangerTest, WithoutRenderersTheColourIsWhiteAndSettingOneTouchesNothing) {
    SpriteRenderer outside;
    outside.SetColor(Color{10, 20, 30, 255});
    // One changer gets an empty list and the other a list holding just a null; both count as
    // having no renderers.
    const std::unique_ptr<SpriteColorChangerBase> changers[] = {
        std::make_unique<SpriteColorChanger>(_tweens, std::vector<SpriteRenderer*>{}),
        std::make_unique<SpriteColorChangerByPropertyBlock>(_tweens, std::vector<SpriteRenderer*>{nullptr}),
    };
    for (const auto& changer : changers) {
        EXPECT_EQ(changer->CurrentColor(), glm::vec4(1.0f));

        changer->SetColor({1.0f, 0.0f, 0.0f, 1.0f});

        EXPECT_EQ(changer->CurrentColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_EQ(outside.DrawColor(), (Color{10, 20, 30, 255}));
    }
}

TEST_F(SpriteColorChangerTest, StartsFromTheFirstRendererAndColoursEveryOneThatExists) {
    SpriteRenderer first;
    SpriteRenderer second;
    first.SetColor(Color{255, 0, 0, 255});
    second.SetColor(Color{0, 0, 255, 255});
    SpriteColorChanger changer(_tweens, {nullptr, &first, nullptr, &second});
    EXPECT_EQ(changer.CurrentColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));

    changer.SetColor({0.0f, 1.0f, 0.0f, 0.5f});

    for (const SpriteRenderer* renderer : {&first, &second}) {
        // Alpha 0.5 is 127.5 on the byte scale and rounds up to 128.
        EXPECT_EQ(renderer->GetColor(), (Color{0, 255, 0, 128}));
        // This changer writes the renderer's own colour, so the material colour stays white.
        EXPECT_EQ(renderer->MaterialColor(), platform::Colors::White);
    }
}

TEST_F(SpriteColorChangerTest, ATweenStepsTheColourAndBelongsToTheChanger) {
    SpriteRenderer renderer;
    auto changer = std::make_unique<SpriteColorChanger>(_tweens, std::vector<SpriteRenderer*>{&renderer});
    changer->TweenColor({0.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetEase(platform::Ease::Linear);

    // Half of the one-second tween from white to black: 0.5 per channel, 128 as a byte.
    _stepper.Step(2, 0.25);
    EXPECT_EQ(renderer.GetColor(), (Color{128, 128, 128, 255}));
    EXPECT_EQ(changer->CurrentColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));

    changer->TweenColor({1.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    // Starting a second tween does not end the first, which is only half done, so the tag finds
    // both.
    EXPECT_EQ(_tweens.Kill(platform::TweenTag(changer.get())), 2);

    platform::Tween orphan = changer->TweenColor({1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
    changer.reset();
    EXPECT_FALSE(orphan.IsActive()) << "the changer's tweens go with it";
    // Two seconds would finish the orphaned tween if it still ran; the grey left from the halfway
    // point shows that nothing writes any more.
    _stepper.Step(8, 0.25);
    EXPECT_EQ(renderer.GetColor(), (Color{128, 128, 128, 255}));
}

}  // namespace
}  // namespace app
