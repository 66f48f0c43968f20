// Once warm, the tutorial view's steady work allocates nothing: highlighting and fading an element
// (holes and animators come back from the pool), the back fade, a tap forwarded by the blocker and
// the frames that follow.
#include <gtest/gtest.h>

#include "menu/tutorials/view/TutorialViewFixture.h"
#include "menu/tutorials/view/UITutorialHighlightSystem.h"
#include "support/AllocationCounter.h"

namespace menu_tests {
namespace {

constexpr glm::vec2 PlayAt{540.0f, 400.0f};

class UITutorialViewAllocationTest : public TutorialViewFixture {
protected:
    void Cycle(Dravik::Tutorials::UITutorialHighlightSystem& highlights, TestTutorialButton& play) {
        highlights.HighlightElement(play, &_animations);
        highlights.ShowBackFade(0.05f, 0.1f);
        Frame(20);
        Tap(PlayAt);
        highlights.FadeElement(play);
        highlights.HideBackFade(0.0f, 0.1f);
        Frame(20);
    }

    std::vector<ETutorialAnimationId> _animations{ETutorialAnimationId::FRAME, ETutorialAnimationId::FINGER};
};

TEST_F(UITutorialViewAllocationTest, HighlightFadeAndAForwardedTapAllocateNothingOnceWarm) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "the allocation counter needs a sanitizer build";
    }
    Install({TutorialConfig("t", {Step({{"play", "", _animations}})})});
    auto& play = AddButton("play", PlayAt, {300.0f, 120.0f}, "play");
    ASSERT_TRUE(_tutorials->TryStart("t"));
    auto& highlights = _container.Resolve<Dravik::Tutorials::UITutorialHighlightSystem>();
    for (int i = 0; i < 3; ++i) {
        Cycle(highlights, play);
    }
    const int clicksBefore = _clicks["play"];

    const std::size_t allocations = testing_support::CountAllocations([&] { Cycle(highlights, play); });

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(_clicks["play"], clicksBefore + 1);
    EXPECT_TRUE(_tutorials->IsTutorialActive());
}

}  // namespace
}  // namespace menu_tests
