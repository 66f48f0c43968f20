// The card's bounce: which animation a level change plays, how a newer change cuts the running one
// short, and the button feedbacks' locks around it.
#include "core_upgrades/core/cards/UICoreUpgradeCardAnimator.h"

#include <gtest/gtest.h>

#include "CoreUpgradeCardFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessUi.h"

namespace brevok::CoreUpgrades {
namespace {

using core_upgrade_cards_testing::CountingButtonFeedback;

// Builds the animator in code instead of from a template, which is why its serialized fields are
// filled by hand here.
class UICoreUpgradeCardAnimatorTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UICoreUpgradeCardAnimatorTest() : HeadlessUi("card_animator") {
        // Created inactive, so that the components do not become active before their fields and
        // the tween service are set. SetActive(true) at the end of the constructor lets them
        // start.
        _card = &_scene.CreateObject("card", &_canvas.GetGameObject(), false);
        auto& rect = platform::RectTransform::Of(*_card);
        _feedback = &_card->AddComponent<CountingButtonFeedback>();
        _animator = &_card->AddComponent<UICoreUpgradeCardAnimator>();
        _animator->_cardTransform = platform::Ref<platform::RectTransform>(rect);
        _animator->_buttonFeedbacks = {platform::Ref<Menu::BaseUIButtonFeedback>(*_feedback)};
        // The two multipliers lie on either side of 1, so a bounce can be told from a plain growth
        // by its highest and lowest scale.
        _animator->_scaleUpDuration = 0.3f;
        _animator->_stepDuration = 0.1f;
        _animator->_scaleOutMultiplier = 1.2f;
        _animator->_scaleInMultiplier = 0.9f;
        _animator->Construct(_tweens);
        _card->SetActive(true);
    }

    static CoreUpgradeData AtLevel(int level) {
        CoreUpgradeData data;
        data.UpgradeType = app::EUpgradeType::Spawn;
        data.Level = level;
        return data;
    }
    [[nodiscard]] float Scale() const { return _card->GetTransform().LocalScale().x; }

    platform::GameObject* _card = nullptr;
    CountingButtonFeedback* _feedback = nullptr;
    UICoreUpgradeCardAnimator* _animator = nullptr;
};

// Without a level change the task is already complete on return and no lock is taken. The five
// frames afterwards would reveal a tween that was started anyway.
TEST_F(UICoreUpgradeCardAnimatorTest, AnUnchangedLevelPlaysNothing) {
    platform::Task<> bounce = _animator->UpdateDataAnimated(AtLevel(2), AtLevel(2));

    EXPECT_TRUE(bounce.IsCompleted());
    EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 0);
    Frame(5);
    EXPECT_EQ(Scale(), 1.0f);
}

// The level is counted inside a stage, so 4 to 0 is a card entering a new stage and it grows from
// scale 0. A step such as 1 to 2 swings out to 1.2, in to 0.9 and back to 1.
TEST_F(UICoreUpgradeCardAnimatorTest, LevelZeroGrowsTheCardFromNothingAndOtherLevelsBounce) {
    struct Case {
        int from;
        int to;
        bool grows;
    };
    for (const Case& c : {Case{4, 0, true}, Case{1, 2, false}}) {
        platform::Task<> bounce = _animator->UpdateDataAnimated(AtLevel(c.from), AtLevel(c.to));
        EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 1);
        // Sampling begins before the first frame, so a scale set directly by the call counts too.
        float lowest = Scale();
        float highest = Scale();
        while (!bounce.IsCompleted()) {
            Frame();
            lowest = std::min(lowest, Scale());
            highest = std::max(highest, Scale());
        }

        if (c.grows) {
            EXPECT_EQ(lowest, 0.0f);
        } else {
            EXPECT_NEAR(highest, 1.2f, 1e-4f);
            EXPECT_NEAR(lowest, 0.9f, 1e-4f);
        }
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 0);
    }
}

TEST_F(UICoreUpgradeCardAnimatorTest, ANewerLevelChangeCompletesTheRunningBounceAndTheLockHoldsUntilTheLast) {
    platform::Task<> first = _animator->UpdateDataAnimated(AtLevel(1), AtLevel(2));
    Frame(3);
    // The first bounce has to be visibly under way, or the jump to scale 1 checked below would
    // prove nothing.
    ASSERT_GT(Scale(), 1.0f);

    platform::Task<> second = _animator->UpdateDataAnimated(AtLevel(2), AtLevel(3));

    // The first bounce jumped to its end before the second started over from there.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // Both bounces hold a lock at this point. The first tween has ended, but its task releases its
    // lock only when the next frame resumes it, so the count goes from 2 to 1 and not through 0.
    EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 2);
    Frame();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 1);
    while (!second.IsCompleted()) {
        EXPECT_TRUE(_feedback->IsScaleAnimationsLocked());
        Frame();
    }
    EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(UICoreUpgradeCardAnimatorTest, DestroyingTheAnimatorMidBounceStillUnlocksTheButtons) {
    platform::Task<> bounce = _animator->UpdateDataAnimated(AtLevel(1), AtLevel(2));
    Frame(2);

    // Only the animator component is destroyed. The card and its feedback stay alive, so the lock
    // count can still be read, and a lock left behind would keep the button's scale animations off
    // for good.
    platform::DestroyImmediate(*_animator);
    Frame();

    EXPECT_TRUE(bounce.IsCompleted());
    EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 0);
}

}  // namespace
}  // namespace brevok::CoreUpgrades
