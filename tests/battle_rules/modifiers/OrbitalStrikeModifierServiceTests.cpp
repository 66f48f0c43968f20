// The orbital strike on a played battle: which building is marked, what the strike removes and that
// the target keeps its owner, and the marker's life around it.
#include "battle_rules/modifiers/OrbitalStrikeModifierService.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle_rules/modifiers/OrbitalStrikeWarningView.h"
#include "battle_rules/modifiers/PeriodicModifiersBattle.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using periodic_testing::PeriodicBattle;
using periodic_testing::Site;

TEST(OrbitalStrikeModifierServiceTest, TheMostPopulatedBuildingLosesItsShareAndKeepsItsOwner) {
    struct Case {
        const char* Name;
        std::vector<Site> Sites;
        int Struck;
        int Left;
    };
    // The strike takes a quarter: 40 loses 10 and keeps 30, 20 loses 5 and keeps 15, 12 loses 3
    // and keeps 9. In the tie, only the first building's expected population is checked.
    const Case cases[] = {
        {"25 % of 40", {{PlayerType::Player, 10}, {PlayerType::Second, 40}}, 1, 30},
        {"a tie: the first in stage order", {{PlayerType::Second, 20}, {PlayerType::Player, 20}}, 0, 15},
        {"neutrals too", {{PlayerType::Player, 8}, {PlayerType::Neutral, 12}}, 1, 9},
    };
    for (const Case& c : cases) {
        PeriodicBattle battle;
        battle.Play(EBattleModifierType::ORBITAL_STRIKE, c.Sites);
        auto& service = battle.Resolve<OrbitalStrikeModifierService>();

        // By 8.1 s the target is marked but not yet struck. The 3 s further down bring the battle
        // to 11.1 s, by which time the strike has landed.
        battle.StepSeconds(8.1);
        // Checked before the strike, because the mark is cleared afterwards and could no longer
        // tell which building was chosen.
        ASSERT_EQ(service.MarkedTarget(), &battle.At(c.Struck)) << c.Name;
        ASSERT_NE(service.WarningView(), nullptr) << c.Name;
        EXPECT_TRUE(service.WarningView()->IsPlaying()) << c.Name;
        battle.StepSeconds(3.0);

        EXPECT_EQ(battle.At(c.Struck).CurrentPopulation(), c.Left) << c.Name;
        // Compared with the owner the case started with: a strike removes units but does not
        // neutralize or capture.
        EXPECT_EQ(battle.At(c.Struck).Owner(), c.Sites[static_cast<std::size_t>(c.Struck)].Owner) << c.Name;
        EXPECT_EQ(service.MarkedTarget(), nullptr) << c.Name;
    }
}

TEST(OrbitalStrikeModifierServiceTest, NoPopulatedTargetMeansNoWarningAndTheCountdownRestarts) {
    // With neutrals excluded, the building of 30 cannot be chosen, and the two others are empty.
    // No candidate is left, although the level does hold units.
    PeriodicBattle battle([](auto& configs) {
        periodic_testing::ConfigOf<OrbitalStrikeBattleModifierConfig>(configs).CanTargetNeutrals = false;
    });
    battle.Play(EBattleModifierType::ORBITAL_STRIKE,
                {{PlayerType::Player, 0}, {PlayerType::Second, 0}, {PlayerType::Neutral, 30}});
    auto& service = battle.Resolve<OrbitalStrikeModifierService>();

    battle.StepSeconds(8.1);

    EXPECT_EQ(service.MarkedTarget(), nullptr);
    EXPECT_EQ(service.WarningView(), nullptr);
    EXPECT_EQ(battle.At(2).CurrentPopulation(), 30);
    // A round without a target must not end the cycle: the timer has to be counting again by now.
    EXPECT_TRUE(battle.Resolve<BattleModifierTimerService>().CurrentSnapshot().IsActive);
}

TEST(OrbitalStrikeModifierServiceTest, AStopBeforeTheStrikeSparesTheTargetAndTheMarkerGoesBackToThePool) {
    PeriodicBattle battle;
    battle.Play(EBattleModifierType::ORBITAL_STRIKE, {{PlayerType::Player, 10}, {PlayerType::Second, 40}});
    auto& service = battle.Resolve<OrbitalStrikeModifierService>();
    // 9 s falls inside the warning, after the mark seen at 8.1 s and before the strike, so there
    // is both a marker to give back and a strike to cancel.
    battle.StepSeconds(9.0);
    ASSERT_NE(service.WarningView(), nullptr);

    battle.Context.LevelController.Unload();
    // Runs on to 13 s, past the 11.1 s by which a strike lands in the first test. One still
    // pending would have left 30 of the 40 units.
    battle.StepSeconds(4.0);

    EXPECT_EQ(battle.At(1).CurrentPopulation(), 40);
    EXPECT_EQ(service.WarningView(), nullptr);
    // The unload has to end the whole cycle, so the service and its timer are both checked;
    // otherwise a later countdown could mark a target again.
    EXPECT_FALSE(service.IsRunning());
    EXPECT_FALSE(battle.Resolve<BattleModifierTimerService>().CurrentSnapshot().IsActive);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
