// The harness's finger in the composed game: taps get a person through the consent windows and
// PLAY into a battle, and a drag through world points reaches the battle's touch input as a person's
// drag does: resting on a second own building long enough adds it to the send, passing over it
// quickly does not.
#include "composition/harness/HumanFinger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/input/InputManager.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"

namespace project::harness {
namespace {

using brevok::Gameplays::Building;

constexpr double FrameSeconds = 1.0 / 60.0;

class HumanFingerTest : public FingerScenarioTest {
protected:
    void SetUp() override {
        // Level 2 has no tutorial to restrict the drags.
        Start(ComposedGame::Settings{7, FrameSeconds, 2, {}});
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all",
              "MenuCanvas/MainMenu/play"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
        auto& state = _game->Container().Resolve<brevok::Gameplays::GameplayStateController>();
        ASSERT_TRUE(StepUntil([&state] { return state.IsGameStarted(); }, 30.0));
    }
};

TEST_F(HumanFingerTest, ADragAddsTheOwnBuildingItRestsOnAndSendsToWhereItLifts) {
    struct Case {
        int restFrames;
        std::size_t sources;
    };
    for (const Case c : {Case{21, 2u}, Case{3, 1u}}) {
        auto& levels = _game->Container().Resolve<brevok::Gameplays::LevelController>();
        const auto buildings = levels.CurrentLevel()->CurrentBuildings();
        Building* own = nullptr;
        for (Building* building : buildings) {
            own = building->Owner() == app::PlayerType::Player && own == nullptr ? building : own;
        }
        ASSERT_NE(own, nullptr);
        // The neutral building nearest the player's becomes the player's too; the farthest is the target.
        Building* second = nullptr;
        Building* target = nullptr;
        const auto distance = [own](const Building* b) {
            return glm::distance(b->Position2D(), own->Position2D());
        };
        for (Building* building : buildings) {
            if (building->Owner() != app::PlayerType::Neutral) {
                continue;
            }
            second = second == nullptr || distance(building) < distance(second) ? building : second;
            target = target == nullptr || distance(building) > distance(target) ? building : target;
        }
        ASSERT_TRUE(second != nullptr && target != nullptr && second != target);
        second->DebugSetOwnerPlayer();
        std::vector<Building*> sent;
        Building* sentTo = nullptr;
        auto& input = _game->Container().Resolve<brevok::Gameplays::InputManager>();
        platform::SubscriptionBag subscriptions;
        subscriptions.Add(input.FightersSent, [&](std::span<Building* const> sources, Building& to) {
            sent.assign(sources.begin(), sources.end());
            sentTo = &to;
        });

        const HumanFinger::Stop stops[] = {
            {own->Position2D(), 2}, {second->Position2D(), c.restFrames}, {target->Position2D(), 3}};
        _finger->Drag(stops);
        ASSERT_TRUE(StepUntil([this] { return !_finger->IsBusy(); }, 5.0));
        StepUntil([] { return false; }, 2 * FrameSeconds);

        ASSERT_EQ(sent.size(), c.sources) << c.restFrames << " frames of rest";
        EXPECT_EQ(sent.front(), own);
        if (c.sources == 2u) {
            EXPECT_EQ(sent.back(), second);
        }
        EXPECT_EQ(sentTo, target);
    }
}

}  // namespace
}  // namespace project::harness
