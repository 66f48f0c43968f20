// The bomb warning from its shipped template: the seconds it shows and where it shakes.
#include "battle_rules/modifiers/BombsWarningView.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle_rules/modifiers/BombsModifierService.h"
#include "battle_rules/modifiers/PeriodicModifiersBattle.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;

TEST(BombsWarningViewTest, AThreeSecondWarningShowsThreeTwoOneZeroAndShakesOnTwoAndOne) {
    testing_support::LogCapture log;
    periodic_testing::PeriodicBattle battle([](auto& configs) {
        auto& bombs = periodic_testing::ConfigOf<BombsBattleModifierConfig>(configs);
        bombs.BombsPerWave = 1;
        // Long enough that the explosion does not cut the warning below short.
        bombs.ExplosionDelaySeconds = 5.0f;
    });
    battle.Play(EBattleModifierType::BOMBS, {{PlayerType::Player}, {PlayerType::Player}});
    battle.StepSeconds(8.0);
    auto bombs = battle.Resolve<BombsModifierService>().ActiveBombs();
    ASSERT_EQ(bombs.size(), 1u);
    BombsWarningView& view = *bombs[0].WarningView;
    view.PlayWarning(3.0f);
    std::vector<int> shown{view.LastCountdownSeconds()};

    battle.StepSeconds(3.5, [&] {
        if (view.LastCountdownSeconds() != shown.back()) {
            shown.push_back(view.LastCountdownSeconds());
        }
    });

    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(view.CountdownShakesPlayed(), 2);
    EXPECT_TRUE(view.IsPreExplosionShakePlaying());
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
