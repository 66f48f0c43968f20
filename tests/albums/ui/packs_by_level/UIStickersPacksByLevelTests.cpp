/*
 * Drives the packs-by-level view through its instant, animated and hiding paths and checks the
 * counter text, the bar fill and the scale of its "bump" node. SetUp builds the rig with one pack
 * of target 5 and adds the view, which the tests then feed with the wins and the wins already
 * shown. The animations come back as tasks that move on while Frame steps the rig, so a test
 * starts a task, steps frames and then reads the view.
 */
#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/ui/packs_by_level/UIStickersPacksByLevelProgressWidget.h"
#include "albums/ui/support/StickersPacksByLevelRig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace albums_ui_testing {
namespace {

using Albums::StickersPacksByLevel::StickersPacksByLevelViewData;
using Albums::StickersPacksByLevel::UIStickersPacksByLevel;

class UIStickersPacksByLevelTest : public StickersPacksByLevelRig {
protected:
    void SetUp() override {
        Build({{5, "pack_a"}}, {0, 0, 0, false});
        _view = AddView();
        ASSERT_NE(_view, nullptr);
    }
    [[nodiscard]] float BumpScale() const {
        return _view->GetGameObject().Find("bump")->GetTransform().LocalScale().x;
    }

    UIStickersPacksByLevel* _view = nullptr;
};

TEST_F(UIStickersPacksByLevelTest, AtOnceItShowsTheWinsAlreadyPresentedUntilTheTargetIsReached) {
    struct Case {
        int wins;
        int shown;
        int target;
        const char* counter;
        float bar;
    };
    // The shown wins drive both outputs, whatever the wins are: {5, 2, 3} has more wins than the
    // target and still reads "2/3". The bar is shown / target, so 2 of 5 gives 0.4.
    const std::vector<Case> cases = {
        {4, 2, 5, "2/5", 0.4f}, {3, 3, 3, "3/3", 1.0f},        {2, 2, 3, "2/3", 2.0f / 3.0f},
        {0, 0, 5, "0/5", 0.0f}, {5, 2, 3, "2/3", 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        _view->SetViewDataInstant({"pack_a", c.target, {0, c.wins, c.shown, false}});

        EXPECT_EQ(Counter(*_view), c.counter) << c.wins << "/" << c.shown << "/" << c.target;
        EXPECT_NEAR(Bar(*_view), c.bar, 1e-4f) << c.counter;
    }
}

TEST_F(UIStickersPacksByLevelTest, TheAnimationBumpsAndRunsTheBarFromTheShownWinsToTheWins) {
    const StickersPacksByLevelViewData viewData{"pack_a", 5, {0, 4, 2, false}};
    _view->Show(viewData);
    ASSERT_EQ(Counter(*_view), "2/5");
    ASSERT_NEAR(Bar(*_view), 0.4f, 1e-4f);

    platform::Task<void> animation = _view->AnimateViewDataAsync(viewData);
    float largest = 1.0f;
    // Seeded with the current text so that back() is valid. Later entries are added on a change of
    // text only, so a skipped or repeated step would show up in the list.
    std::vector<std::string> counters{Counter(*_view)};
    // The cap of 300 frames keeps a stuck animation from looping forever; the assert after the
    // loop then reports it.
    for (int frame = 0; frame < 300 && !animation.IsCompleted(); ++frame) {
        Frame();
        largest = std::max(largest, BumpScale());
        if (Counter(*_view) != counters.back()) {
            counters.push_back(Counter(*_view));
        }
    }

    ASSERT_TRUE(animation.IsCompleted());
    EXPECT_EQ(counters, (std::vector<std::string>{"2/5", "3/5", "4/5"}));
    EXPECT_NEAR(Bar(*_view), 0.8f, 1e-4f);
    EXPECT_NEAR(largest, 1.12f, 1e-3f) << "the shipped bump strength";
    EXPECT_FLOAT_EQ(BumpScale(), 1.0f);
    EXPECT_TRUE(_view->IsVisible());
}

TEST_F(UIStickersPacksByLevelTest, DisablingTheViewMidBumpLeavesItAtScaleOne) {
    _view->Show({"pack_a", 5, {0, 4, 2, false}});
    platform::Task<void> animation = _view->AnimateViewDataAsync({"pack_a", 5, {0, 4, 2, false}});
    // Four frames land inside the bump and before the bar starts to run, which the two asserts
    // below and the last check confirm.
    Frame(4);
    ASSERT_TRUE(_view->IsBumping());
    ASSERT_GT(BumpScale(), 1.0f);

    _view->GetGameObject().SetActive(false);
    // Long enough for the rest of the bump and the bar to have run, so an animation that carried
    // on after the disable would change the counter.
    Frame(120);

    EXPECT_TRUE(animation.IsCompleted()) << "ends quietly";
    EXPECT_FALSE(_view->IsBumping());
    EXPECT_FLOAT_EQ(BumpScale(), 1.0f);
    EXPECT_EQ(Counter(*_view), "2/5") << "the bar never started";
}

TEST_F(UIStickersPacksByLevelTest, TheBumpAndHidePlaysTheAnimatorUntilCompletedThenHides) {
    _view->Show({"pack_a", 5, {0, 5, 5, false}});

    platform::Task<void> hiding = _view->PlayBumpAndHideAsync({"pack_a", 5, {0, 5, 5, true}});
    Frame(2);
    EXPECT_FALSE(hiding.IsCompleted());
    EXPECT_TRUE(_view->IsVisible());
    float largest = 1.0f;
    for (int frame = 0; frame < 120 && !hiding.IsCompleted(); ++frame) {
        Frame();
        largest = std::max(largest, BumpScale());
    }

    ASSERT_TRUE(hiding.IsCompleted());
    EXPECT_GT(largest, 1.0f) << "the animator's bump played";
    EXPECT_FALSE(_view->IsVisible());
    EXPECT_NEAR(BumpScale(), 1.0f, 1e-3f);

    // The hidden view is used again. It has to be visible with the new pack's target before a
    // single frame is stepped.
    platform::Task<void> showing = _view->ShowAndPlayBumpAsync({"pack_b", 3, {1, 0, 0, false}});
    EXPECT_TRUE(_view->IsVisible());
    EXPECT_EQ(Counter(*_view), "0/3");
    Frame(120);
    EXPECT_TRUE(showing.IsCompleted());
}

TEST_F(UIStickersPacksByLevelTest, AViewDestroyedWhileItsAnimatorPlaysEndsItsWaitQuietly) {
    _view->Show({"pack_a", 5, {0, 5, 5, false}});
    platform::Task<void> hiding = _view->PlayBumpAndHideAsync({"pack_a", 5, {0, 5, 5, true}});
    Frame(2);

    // _view must not be used from here on. The task outlives the view, so it is the one thing left
    // to check.
    platform::DestroyImmediate(_view->GetGameObject());
    Frame(2);

    EXPECT_TRUE(hiding.IsCompleted());
    EXPECT_FALSE(hiding.IsFaulted());
}

}  // namespace
}  // namespace albums_ui_testing
