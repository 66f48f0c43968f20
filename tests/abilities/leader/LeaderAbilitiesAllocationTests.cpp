/*
 * Plays a busy battle with two long leader abilities running and counts heap allocations over a
 * stretch of frames. A warm-up of the same length and the same sends comes first, so that growth
 * of containers and pools falls outside the measured run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/commands/BattleCommands.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"
#include "support/AllocationCounter.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;

TEST(LeaderAbilitiesAllocationTest, SteadyFramesWithSendsWhileSpeedUpAndBerserkerRunDoNotAllocate) {
    // Without the hooks a count would prove nothing, so the test reports itself as skipped rather
    // than passed.
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    abilities_testing::AbilitiesBattle battle;
    battle.RecordLooks = false;
    // Durations of 1000 s keep both effects going through the warm-up and the measured frames.
    battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderIncreaseSpeedSkillConfig>(0.5f, 1000.0f));
    battle.Skins.SetAbility(PlayerType::Second, Ability<LeaderBerserkerSkillConfig>(2.0f, 1000.0f));
    battle.Bots.Owners = {PlayerType::Second};
    battle.Battle.Play({{PlayerType::Player, 100, 8.0f, 300},
                        {PlayerType::Second, 100, 8.0f, 300},
                        {PlayerType::Neutral, 30, 0.0f, 300},
                        {PlayerType::Player, 100, 8.0f, 300},
                        {PlayerType::Second, 100, 8.0f, 300},
                        {PlayerType::Neutral, 30, 0.0f, 300}});
    // Room for fighters is set aside up front, so a later peak in their number need not grow the
    // storage inside the measured run.
    battle.Resolve<Gameplays::FightersSpawner>().Reserve(1024);
    battle.Request(PlayerType::Player, ESkillType::LeaderSpeedup);
    battle.Request(PlayerType::Second, ESkillType::LeaderBerserker);
    const auto play = [&](int frames) { battle.PlaySending(frames, 120, {{0, 1}, {1, 0}, {4, 3}}); };
    // Long enough for fighters to meet and land (multiplied) and for every pool to reach its size.
    play(600);

    const std::size_t allocations = testing_support::CountAllocations([&] { play(600); });

    EXPECT_EQ(allocations, 0u);
    // Together with the effect check below, this rules out an empty pass: zero allocations count
    // only if fighters are still moving and the berserker is still on.
    EXPECT_GT(battle.Resolve<Gameplays::FightersSpawner>().ActiveFightersCount(), 0);
    EXPECT_NE(battle.Resolve<Gameplays::StatsController>().FindTimedEffect(
                  PlayerType::Second, static_cast<int>(ESkillType::LeaderBerserker)),
              nullptr);
}

}  // namespace
}  // namespace brevok::Abilities
