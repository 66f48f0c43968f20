// The same battle plays the same whatever the frame rate: a level, a seed and a rule of sends counted
// in battle steps, run on frames of 1/30, 1/60 and 1/144 s, fold the same state after every step.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/random/RandomExtensions.h"
#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/groups/FighterGroup.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "battle/support/GridLevel.h"
#include "platform/core/StateDigest.h"
#include "platform/loop/FrameLoop.h"

namespace {

using namespace brevok::Gameplays;
using app::PlayerType;

constexpr int StepsBetweenSends = 40;

// A grid of buildings with spawnPoints bot spawns, bots of which get a side (which ones, the seed says).
struct DeterminismCase {
    int buildings = 9;
    int spawnPoints = 3;
    int bots = 1;
    std::uint64_t seed = 7;
    int steps = 600;
};

struct Outcome {
    std::uint64_t digest = 0;
    int sends = 0;
    int captures = 0;
};

// Every side but the neutral one queues a send for the next step from each building holding more than a few
// units to the weakest building it does not own.
int SendByRule(LevelInfo& level, BattleCommands& commands) {
    int sends = 0;
    for (Building* source : level.CurrentBuildings()) {
        if (source->Owner() == PlayerType::Neutral || source->CurrentPopulation() <= 6) {
            continue;
        }
        Building* target = nullptr;
        for (Building* building : level.CurrentBuildings()) {
            if (building->Owner() != source->Owner() &&
                (!target || building->CurrentPopulation() < target->CurrentPopulation())) {
                target = building;
            }
        }
        if (target) {
            commands.QueueSend(*source, *target, false);
            ++sends;
        }
    }
    return sends;
}

void Fold(platform::StateDigest& digest, LevelInfo& level, FightersSpawner& fighters,
          FighterGroupsSystem& groups) {
    for (const Building* building : level.CurrentBuildings()) {
        digest.Add(building->Owner());
        digest.Add(building->CurrentPopulation());
        digest.Add(building->GetPopulation().CurrentAmount());
    }
    const FighterStore& store = fighters.Store();
    for (std::size_t row = 0; row < store.Size(); ++row) {
        const Fighter* fighter = store.Column<FighterColumn::TheFighter>()[row];
        if (!fighter) {
            continue;
        }
        digest.Add(fighter->Owner());
        digest.Add(fighter->Amount());
        digest.Add(fighter->Position2D().x);
        digest.Add(fighter->Position2D().y);
        digest.Add(fighter->CurrentPathPointIndex());
    }
    for (int id = 0; id < FighterGroupsSystem::MAX_FIGHTERS_GROUPS_COUNT; ++id) {
        if (const FighterGroup* group = groups.GetGroup(id)) {
            digest.Add(group->Owner());
            digest.Add(group->Amount());
            digest.Add(group->MembersCount());
        }
    }
}

// Plays the case on frames of dt until it has made its steps.
Outcome Play(const DeterminismCase& c, double dt) {
    // The battle's generator is seeded from the shared one, which is seeded as --seed seeds it.
    app::RandomExtensions::Seed(c.seed);
    battle_testing::BattleTestContext context(battle_testing::FighterConfig(), c.seed, true);
    context.Start();
    std::unique_ptr<LevelInfo> level = context.Resolve<LevelTemplateFactory>().Instantiate(
        battle_testing::GridLevel(c.buildings, c.spawnPoints));
    int stage = 0;
    level->ChangeCurrentStage(stage, c.bots);
    context.LevelController.Load(*level);
    level->StartCurrentStage();
    context.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);

    auto& commands = context.Resolve<BattleCommands>();
    auto& fighters = context.Resolve<FightersSpawner>();
    auto& groups = context.Resolve<FighterGroupsSystem>();
    Outcome outcome;
    platform::SubscriptionBag subscriptions;
    subscriptions.Add(context.Resolve<BuildingsEventsBus>().BuildingOwnerChanged,
                      [&outcome](Building&, PlayerType, PlayerType) { ++outcome.captures; });
    platform::StateDigest digest;
    int steps = 0;
    // After each step of the battle (added after the container's hooks, so it runs after them).
    platform::FrameLoop& loop = context.Test().Stepper().Loop();
    const platform::LoopCallbackId afterStep = loop.Add(platform::FramePhase::FixedUpdate, [&] {
        if (steps == c.steps) {
            return;
        }
        ++steps;
        Fold(digest, *level, fighters, groups);
        if (steps % StepsBetweenSends == 0) {
            outcome.sends += SendByRule(*level, commands);
        }
    });
    while (steps < c.steps) {
        context.Step(1, dt);
    }
    loop.Remove(afterStep);
    subscriptions.Clear();
    context.LevelController.Unload();
    outcome.digest = digest.Value();
    return outcome;
}

class BattleStepDeterminismTest : public ::testing::TestWithParam<DeterminismCase> {};

TEST_P(BattleStepDeterminismTest, EveryFrameRateFoldsTheSameStepsWithSendsAndCaptures) {
    const DeterminismCase& c = GetParam();

    const Outcome at60 = Play(c, 1.0 / 60.0);
    const Outcome at30 = Play(c, 1.0 / 30.0);
    const Outcome at144 = Play(c, 1.0 / 144.0);

    EXPECT_GT(at60.sends, 0);
    EXPECT_GT(at60.captures, 0);
    EXPECT_EQ(at30.digest, at60.digest);
    EXPECT_EQ(at144.digest, at60.digest);
    EXPECT_EQ(at30.captures, at60.captures);
    EXPECT_EQ(at144.captures, at60.captures);
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleStepDeterminismTest,
                         ::testing::Values(DeterminismCase{9, 3, 1, 7, 600},
                                           DeterminismCase{9, 3, 1, 21, 600},
                                           DeterminismCase{16, 3, 3, 7, 900}),
                         [](const ::testing::TestParamInfo<DeterminismCase>& info) {
                             const DeterminismCase& c = info.param;
                             return std::to_string(c.buildings) + "Buildings" + std::to_string(c.bots) +
                                    "BotsSeed" + std::to_string(c.seed) + "Steps" + std::to_string(c.steps);
                         });

TEST(BattleStepDeterminism, AnotherSeedPlaysAnotherBattle) {
    const Outcome first = Play({9, 3, 1, 7, 600}, 1.0 / 60.0);
    const Outcome second = Play({9, 3, 1, 21, 600}, 1.0 / 60.0);

    EXPECT_NE(first.digest, second.digest);
}

}  // namespace
