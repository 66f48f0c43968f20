// The overflow rule: owned buildings capped at their limit with the overflow look when full,
// neutral ones free, captures moving the cap, and all of it gone after the battle.
#include "battle_rules/modifiers/OverflowPopulationCapService.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/occupation/BuildingOccupyService.h"
#include "battle_rules/modifiers/ModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using modifiers_testing::ConfigWith;
using modifiers_testing::EffectLooks;
using modifiers_testing::ModifiersBattle;

// Clamping is the one setting these tests vary; the rest of the config keeps its defaults.
BattleModifiersConfig Overflow(bool clamp) {
    auto config = std::make_shared<OverflowBattleModifierConfig>();
    config->ClampOnActivate = clamp;
    return ConfigWith({config});
}

class OverflowPopulationCapServiceTest : public ::testing::Test {
protected:
    // Lands amount units of owner's from building 0 (or none) on target; returns the overflow.
    int Land(PlayerType owner, Building& target, int amount) {
        // The fighter has no source building and is handed straight to the occupy service, so no
        // travel or frame step is needed before it lands.
        Fighter& fighter = _battle.Spawn(owner, nullptr, target, amount);
        // Starts at 0 and is passed by reference, so the result is 0 unless the service reports
        // units that did not fit.
        int overflow = 0;
        _battle.Resolve<BuildingOccupyService>().TryOccupy(target, fighter, overflow);
        return overflow;
    }

    // GoogleTest makes a new fixture for each test, so no battle state carries over between them.
    ModifiersBattle _battle;
};

TEST_F(OverflowPopulationCapServiceTest,
       AFullOwnedBuildingLosesArrivalsAndShowsTheEffectWhileANeutralOneIsFree) {
    // The watcher is made before Play because the full building gets its look during the start,
    // and the first assertion already expects it.
    EffectLooks looks(_battle.Resolve<BattleStepEvents>(), EBuildingEffectType::OVERFLOW);
    _battle.Play(EBattleModifierType::OVERFLOW,
                 {{PlayerType::Player, 20, 20}, {PlayerType::Neutral, 20, 20}, {PlayerType::Second, 12, 20}});
    Building& player = _battle.At(0);
    Building& neutral = _battle.At(1);
    ASSERT_TRUE(looks.Shown(player)) << "full at the start";

    // The building is at 20 of 20, so all 5 arriving units come back as overflow and the
    // population stays at 20.
    EXPECT_EQ(Land(PlayerType::Player, player, 5), 5);
    EXPECT_EQ(player.CurrentPopulation(), 20);
    EXPECT_TRUE(looks.Shown(player));
    // The neutral building also starts at 20 of 20, yet the add takes it to 25 and shows no look.
    neutral.GetPopulation().Add(5);
    EXPECT_EQ(neutral.CurrentPopulation(), 25);
    EXPECT_FALSE(looks.Shown(neutral));
    EXPECT_FALSE(looks.Shown(_battle.At(2)));

    // One unit less makes 19 of 20, which is enough to take the look away.
    player.RemovePopulation(1);
    EXPECT_FALSE(looks.Shown(player)) << "no longer full";
}

TEST_F(OverflowPopulationCapServiceTest, CapturesMoveTheCapAndClampingCutsAtOnceOrAtTheNextChange) {
    for (const bool clamp : {true, false}) {
        ModifiersBattle battle(Overflow(clamp));
        EffectLooks looks(battle.Resolve<BattleStepEvents>(), EBuildingEffectType::OVERFLOW);
        // The player's building starts 6 over its limit and the neutral one 10 over, while the
        // bot's is exactly full. Only the first is expected to be cut at the start, and only when
        // clamping.
        battle.Play(
            EBattleModifierType::OVERFLOW,
            {{PlayerType::Player, 26, 20}, {PlayerType::Neutral, 30, 20}, {PlayerType::Second, 20, 20}});
        Building& player = battle.At(0);
        Building& neutral = battle.At(1);
        Building& bot = battle.At(2);
        EXPECT_EQ(player.CurrentPopulation(), clamp ? 20 : 26) << clamp;

        // Changing the owner brings the building under the cap: 30 drops to 20 at once when
        // clamping and stays at 30 otherwise.
        neutral.ChangeOwnerByOccupy(PlayerType::Second);
        EXPECT_EQ(neutral.CurrentPopulation(), clamp ? 20 : 30) << "captured out of neutral " << clamp;
        // Both modes meet here: 20 plus 1 is cut back to 20, and so is 30 plus 1, so an excess
        // left at the capture lasts only until the next change.
        neutral.GetPopulation().Add(1);
        EXPECT_EQ(neutral.CurrentPopulation(), 20) << "cut at the next change " << clamp;
        EXPECT_TRUE(looks.Shown(neutral));

        ASSERT_TRUE(looks.Shown(bot));
        // The opposite move: a full owned building turns neutral, loses its look, and the 3 units
        // added next take it from 20 to 23.
        bot.Neutralize();
        EXPECT_FALSE(looks.Shown(bot)) << "turned neutral";
        bot.GetPopulation().Add(3);
        EXPECT_EQ(bot.CurrentPopulation(), 23) << "and no longer capped";
    }
}

TEST_F(OverflowPopulationCapServiceTest, TheCapAndTheEffectGoAfterTheBattleAndAnotherBattleHasNone) {
    EffectLooks looks(_battle.Resolve<BattleStepEvents>(), EBuildingEffectType::OVERFLOW);
    _battle.Play(EBattleModifierType::OVERFLOW, {{PlayerType::Player, 20, 20}, {PlayerType::Second, 5, 20}});
    ASSERT_TRUE(looks.Shown(_battle.At(0)));
    _battle.Stop();
    EXPECT_FALSE(looks.Shown(_battle.At(0)));
    // Adding 4 to a full building after the stop gives 24, which shows that the cap itself is gone
    // and not just its look.
    _battle.At(0).GetPopulation().Add(4);
    EXPECT_EQ(_battle.At(0).CurrentPopulation(), 24);

    _battle.Play(EBattleModifierType::OVERFLOW, {{PlayerType::Player, 20, 20}, {PlayerType::Second, 5, 20}});
    Building& unloaded = _battle.At(0);
    ASSERT_TRUE(looks.Shown(unloaded));
    // No Stop comes first, so the unload alone has to clear the look.
    _battle.Battle.Context.LevelController.Unload();
    EXPECT_FALSE(looks.Shown(unloaded));

    _battle.Play(EBattleModifierType::NONE, {{PlayerType::Player, 20, 20}, {PlayerType::Second, 5, 20}});
    // With no modifier the same full building accepts all 5 units: the overflow is 0 and the
    // population reaches 25.
    EXPECT_EQ(Land(PlayerType::Player, _battle.At(0), 5), 0);
    EXPECT_EQ(_battle.At(0).CurrentPopulation(), 25);
    EXPECT_FALSE(looks.Shown(_battle.At(0)));
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
