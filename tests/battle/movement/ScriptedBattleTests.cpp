// Whole battles with the real fighter services: scripted owners send, fighters fly their lanes,
// collide and capture.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/movement/ITutorialSystem.h"
#include "battle/support/FighterBattle.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using battle_testing::FighterBattle;

// Asks the level afresh on each call, so the battle loop sees a capture as soon as the frame that
// made it is over.
int OwnedBy(LevelInfo& level, PlayerType owner) {
    int count = 0;
    for (Building* building : level.CurrentBuildings()) {
        count += building->Owner() == owner ? 1 : 0;
    }
    return count;
}

TEST(ScriptedBattleTest, AHeadlessBattleBetweenTwoScriptedOwnersRunsToACapture) {
    // Both stacking modes must lead to the same outcome. Each gets a battle of its own, so no
    // fighter or captured building carries over from the first run to the second.
    for (bool stacking : {false, true}) {
        FighterBattle battle(stacking);
        battle.Context.Meta.SetForAll(app::EUpgradeType::Speed, 4.0f);
        // The sides are lopsided on purpose of the checks below: 40 and 3 for each Player building
        // against 15 and 1 for each Second one, with the same speed for both owners.
        LevelInfo& level = battle.Play({{PlayerType::Player, 40, 3.0f},
                                        {PlayerType::Player, 40, 3.0f},
                                        {PlayerType::Second, 15, 1.0f},
                                        {PlayerType::Second, 15, 1.0f}});
        FightersWaveSpawner& sender = battle.Context.Resolve<FightersWaveSpawner>();
        int collisions = 0;
        battle.Context.Resolve<FighterEvents>().FighterKilled.Subscribe(
            [&collisions](Fighter& fighter, PlayerType) {
                // A fighter killed with path points still ahead of it fell on the way, so it
                // counts as a collision. One that dies with none left has reached the end of its
                // lane and adds 0.
                collisions += fighter.RemainingPathPoints() > 0 ? 1 : 0;
            });

        int frames = 0;
        // The cap of 7200 frames keeps a stalemate from looping for ever: the test then leaves the
        // loop and fails on the counts below.
        for (; frames < 60 * 120 && OwnedBy(level, PlayerType::Second) > 0; ++frames) {
            // Orders go out on frames 0, 60, 120 and so on. Targets are picked again each time,
            // since a building captured in between has a new owner.
            if (frames % 60 == 0) {
                // A: every own building at the first of B's. B: every own building at A's first.
                Building* bTarget = nullptr;
                Building* aTarget = nullptr;
                for (Building* building : level.CurrentBuildings()) {
                    // Once a pointer is set the conditional hands it back unchanged, so the first
                    // match in level order stays. It remains null when that owner has no building,
                    // which is why the sends below test it first.
                    bTarget = !bTarget && building->Owner() == PlayerType::Second ? building : bTarget;
                    aTarget = !aTarget && building->Owner() == PlayerType::Player ? building : aTarget;
                }
                for (Building* building : level.CurrentBuildings()) {
                    if (building->Owner() == PlayerType::Player && bTarget &&
                        building->CurrentPopulation() > 1) {
                        sender.SpawnAndSend(*building, *bTarget, false);
                    } else if (building->Owner() == PlayerType::Second && aTarget &&
                               building->CurrentPopulation() > 1) {
                        // The last argument is true on frames 0, 120 and 240 and false on 60 and
                        // 180, so Second's sends take both forms while Player's always pass false.
                        sender.SpawnAndSend(*building, *aTarget, frames % 120 == 0);
                    }
                }
            }
            battle.Context.Step();
        }

        EXPECT_EQ(OwnedBy(level, PlayerType::Second), 0) << "after " << frames << " frames";
        // All four buildings must end with Player: its own two kept and both of Second's taken,
        // with none left to another owner.
        EXPECT_EQ(OwnedBy(level, PlayerType::Player), 4);
        EXPECT_GT(collisions, 0) << "the two sides met on their lanes";
    }
}

// The arrival flags are read eight at a time: arrivals at either end of a group of eight, and in
// a short group at the end, are all handed on.
TEST(ScriptedBattleTest, EveryFighterThatArrivesIsHandedOn) {
    FighterBattle battle;
    battle.Play({{PlayerType::Player, 0}, {PlayerType::Player, 0}});
    FightersSpawner& spawner = battle.Context.Resolve<FightersSpawner>();
    // With 21 fighters the groups are 0 to 7, 8 to 15 and a short one of five, 16 to 20. These
    // indexes are the first and last of each.
    const std::vector<int> arriving = {0, 7, 8, 15, 16, 20};
    std::vector<Fighter*> fighters;
    for (int i = 0; i < 21; ++i) {
        const float y = 3.0f * static_cast<float>(i);
        const bool arrives = std::find(arriving.begin(), arriving.end(), i) != arriving.end();
        // The end point is 0.1 away for an arriving fighter and 50 away for the others, so a
        // single short step brings in the first kind and leaves the second in flight. Lanes lie 3
        // apart in y.
        const glm::vec2 path[] = {{0.0f, y}, {arrives ? 0.1f : 50.0f, y}};
        Fighter& fighter =
            *spawner.Spawn(PlayerType::Player, path[0], 0.0f, &battle.At(0), &battle.At(1), path, 1)
                 .TheFighter;
        // Path point 0 is where the fighter is spawned, so it is sent straight on to point 1, its
        // last.
        fighter.SetCurrentPathPointIndex(1);
        fighters.push_back(&fighter);
    }
    // One frame of one battle step.
    battle.Context.Step(1, 0.02);
    // Built in spawn order. The vectors are compared element by element, so the test also requires
    // that removing the arrivals leaves the remaining fighters in that order.
    std::vector<Fighter*> expected;
    for (int i = 0; i < 21; ++i) {
        if (std::find(arriving.begin(), arriving.end(), i) == arriving.end()) {
            expected.push_back(fighters[static_cast<std::size_t>(i)]);
        }
    }
    std::vector<Fighter*> active;
    spawner.GetActiveFighters(active);
    EXPECT_EQ(active, expected);
}

// Drawing blends between the last two steps: a step keeps where each fighter stood before it, and a
// fighter placed anew has nothing to blend from.
TEST(ScriptedBattleTest, AStepKeepsWhereEachFighterStoodBeforeIt) {
    FighterBattle battle;
    battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    FightersSpawner& spawner = battle.Context.Resolve<FightersSpawner>();
    const glm::vec2 path[] = {{0.0f, 0.0f}, {50.0f, 0.0f}};
    Fighter& fighter =
        *spawner.Spawn(PlayerType::Player, path[0], 0.0f, &battle.At(0), &battle.At(1), path, 1).TheFighter;
    fighter.SetCurrentPathPointIndex(1);
    const FighterStore& store = spawner.Store();
    // Reads the column anew on each call, so it gives the value after the latest step. Row 0 is
    // the one fighter spawned here.
    const auto previous = [&store] { return store.Column<FighterColumn::PreviousPosition>()[0]; };

    battle.Context.Step(1, 0.02);
    // A copy, taken between the two steps. After the second step the stored previous position must
    // equal it, while the current x has moved further along the lane.
    const glm::vec2 afterOne = fighter.Position2D();
    battle.Context.Step(1, 0.02);

    EXPECT_EQ(previous(), afterOne);
    EXPECT_GT(fighter.Position2D().x, afterOne.x);
    // Placing the fighter by hand must overwrite the previous position as well, or drawing would
    // slide it across the jump.
    fighter.SetPositionAndRotation({3.0f, 1.0f}, 0.0f);
    EXPECT_EQ(previous(), glm::vec2(3.0f, 1.0f));
}

// Adds nothing to the interface: the test needs just its TutorialStarted and TutorialFinished
// signals, which it raises by hand.
class FakeTutorials final : public ITutorialSystem {};

TEST(ScriptedBattleTest, TheAbilityTutorialHoldsFightersButArrivalsGoOn) {
    FakeTutorials tutorials;
    battle_testing::BattleTestContext context(battle_testing::FighterConfig(), 7, true);
    // Bound before Start, so that services created from then on can be given the fake.
    context.Container().BindInstance<ITutorialSystem>(tutorials);
    FighterBattle battle;  // for its buildings only
    context.Start();
    battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    // The spawner and the steps belong to context, while home and target are buildings of battle's
    // level. The two are separate battles, and the test steps just this one.
    FightersSpawner& spawner = context.Resolve<FightersSpawner>();
    Building& home = battle.At(0);
    Building& target = battle.At(1);
    const glm::vec2 far[] = {{0.0f, 0.0f}, {50.0f, 0.0f}};
    // This lane is 0.3 long against 50 for the other, so its fighter can arrive during the hold
    // while the long one is still far from its end.
    const glm::vec2 near[] = {{0.0f, 5.0f}, {0.3f, 5.0f}};
    Fighter& flying = *spawner.Spawn(PlayerType::Player, far[0], 0.0f, &home, &target, far, 1).TheFighter;
    spawner.Spawn(PlayerType::Player, near[0], 0.0f, &home, &target, near, 1);
    context.Step();
    flying.SetCurrentPathPointIndex(1);

    tutorials.TutorialStarted.Invoke("ability_use");
    // Read after the tutorial has started and before the held steps, so a movement in those three
    // steps would show as a difference.
    const glm::vec2 before = flying.Position2D();
    context.Step(3);
    EXPECT_EQ(flying.Position2D(), before);
    // Two fighters were spawned, so a count of 1 means the near one was handed on and the held one
    // is still active.
    EXPECT_EQ(spawner.ActiveFightersCount(), 1) << "the one within reach of its last point still arrived";
    tutorials.TutorialFinished.Invoke("ability_use");
    context.Step(3);
    EXPECT_GT(flying.Position2D().x, before.x);
    // battle is declared after context and would be destroyed first. Disposing here ends the
    // services while the buildings their fighters were given still exist.
    context.Container().Dispose();
}

}  // namespace
}  // namespace brevok::Gameplays
