// Fog of war on a battle's buildings: which counters the rule hides, captures, the reveal of a
// player's hit and the hide of a later emptying, and every counter shown again after the battle.
#include "battle_rules/modifiers/FogOfWarBuildingsVisibilityService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/EBuildingEffectType.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/population/Population.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/VisibilityBattle.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using battle_testing::SceneBuilding;
using modifiers_testing::ConfigWith;
using modifiers_testing::VisibilityBattle;

// rehide defaults to true, so cases that care only about the two hide flags can leave it out. The
// fields are filled in while the object is still mutable; callers get it as a pointer to const,
// and ConfigWith puts it in place of the default entry of the same kind.
std::shared_ptr<const FogOfWarBattleModifierConfig> Fog(bool hideNeutrals, bool hideBots,
                                                        bool rehide = true) {
    auto config = std::make_shared<FogOfWarBattleModifierConfig>();
    config->HideNeutrals = hideNeutrals;
    config->HideBots = hideBots;
    config->RehideAfterReveal = rehide;
    return config;
}

// Player, neutral, two bots, 6 units apart, 5 units each.
const std::vector<SceneBuilding> Row = {
    {PlayerType::Player, 5}, {PlayerType::Neutral, 5}, {PlayerType::Second, 5}, {PlayerType::Third, 5}};

// Reads the modifier's flag in Row order, so the result compares directly with a {player, neutral,
// second, third} list. It needs a level loaded from Row, because it asks for as many buildings as
// Row has.
std::vector<bool> Visibility(VisibilityBattle& battle) {
    std::vector<bool> visible;
    for (int i = 0; i < static_cast<int>(Row.size()); ++i) {
        visible.push_back(battle.At(i).IsPopulationCounterVisibleByModifier());
    }
    return visible;
}

// A fighter of attacker lands on the building with amount units, through the occupation rule.
bool Hit(VisibilityBattle& battle, PlayerType attacker, int target, int amount) {
    // The fighter's source is the player's building or, for anyone else, the one at index 3, which
    // starts as Third's. Attackers other than Player and Third would therefore be sent from a
    // building that is not theirs.
    const int source = attacker == PlayerType::Player ? 0 : 3;
    // Spawned at the target's own position, so no travel has to be simulated; the call to
    // TryOccupy below is the landing.
    Fighter& fighter = battle.Spawn(attacker, battle.At(target).Position2D(), source, target, amount);
    int overflow = 0;
    // True means the building changed hands. Against Row's 5 units, 8 arriving units capture,
    // while exactly 5 empty the building and leave its owner in place.
    return battle.Resolve<BuildingOccupyService>().TryOccupy(battle.At(target), fighter, overflow);
}

TEST(FogOfWarBuildingsVisibilityServiceTest, CountersFollowTheRuleAtLoadAndPreStart) {
    struct Case {
        const char* Name;
        EBattleModifierType Kind;
        std::shared_ptr<const FogOfWarBattleModifierConfig> Config;
        std::vector<bool> Visible;  // player, neutral, second, third
        int HiddenLogged;           // -1: no line
    };
    // The logged number is the count of false entries in the visible list: the defaults hide the
    // two bots (2), hiding neutrals as well adds one (3), and hiding neutrals alone leaves one
    // (1). The last two cases carry a config that would hide three counters, so they show that the
    // selected kind decides and not the config's presence.
    const Case cases[] = {
        {"fog, defaults", EBattleModifierType::FOG_OF_WAR, Fog(false, true), {true, true, false, false}, 2},
        {"fog hiding neutrals",
         EBattleModifierType::FOG_OF_WAR,
         Fog(true, true),
         {true, false, false, false},
         3},
        {"fog showing bots", EBattleModifierType::FOG_OF_WAR, Fog(true, false), {true, false, true, true}, 1},
        {"no modifier", EBattleModifierType::NONE, Fog(true, true), {true, true, true, true}, -1},
        {"stealth", EBattleModifierType::STEALTH, Fog(true, true), {true, true, true, true}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        VisibilityBattle battle(ConfigWith({c.Config}));
        battle.SetModifier(c.Kind);
        // Opened before the load, so a line written at load would be counted together with the one
        // from the pre-start. Exactly one is allowed.
        testing_support::LogCapture log;

        battle.Load(Row);
        const std::vector<bool> atLoad = Visibility(battle);
        // Turns every flag to the opposite of what the load left, so the second reading can match
        // only if the pre-start writes all four again. Without fog the flags become false here,
        // and the pre-start must set them back to true.
        for (int i = 0; i < 4; ++i) {
            battle.At(i).SetPopulationCounterVisibleByModifier(!atLoad[static_cast<std::size_t>(i)]);
        }
        battle.PreStart();

        EXPECT_EQ(atLoad, c.Visible);
        EXPECT_EQ(Visibility(battle), c.Visible) << "pre-start applies the rule again";
        const std::string line = "fog hides " + std::to_string(c.HiddenLogged) + " counters";
        // Searches for the method's name without a number, so the cases marked -1 demand that it
        // logged nothing at all, whatever the count would have been.
        EXPECT_EQ(log.Count(platform::LogLevel::Info, "FogOfWarBuildingsVisibilityService->OnGamePreStarted"),
                  c.HiddenLogged < 0 ? 0 : 1);
        if (c.HiddenLogged >= 0) {
            EXPECT_EQ(log.Count(platform::LogLevel::Info, line), 1) << line;
        }
    }
}

TEST(FogOfWarBuildingsVisibilityServiceTest, CapturesApplyTheRuleToTheNewOwner) {
    VisibilityBattle battle;
    battle.SetModifier(EBattleModifierType::FOG_OF_WAR);
    battle.Play(Row);

    // 8 units against 5 take the building from Second. Its counter was hidden under the bot and
    // must show under the player; the neutral building below goes the other way, from shown to
    // hidden.
    EXPECT_TRUE(Hit(battle, PlayerType::Player, 2, 8)) << "the player takes a bot's building";
    EXPECT_TRUE(Hit(battle, PlayerType::Third, 1, 8)) << "a bot takes the neutral one";

    EXPECT_TRUE(battle.At(2).IsPopulationCounterVisibleByModifier());
    EXPECT_FALSE(battle.At(1).IsPopulationCounterVisibleByModifier());
    // A capture must leave no entry in the just-hit set, or the next emptying under the new owner
    // would skip its hide.
    EXPECT_FALSE(battle.Resolve<FogOfWarBuildingsVisibilityService>().IsSkippingNextZeroHide(battle.At(2)));
}

// Each case goes through two emptyings of a bot's building: first by a hit of exactly its 5 units,
// then by its owner sending everyone away. The first may reveal the counter; the second hides it
// again only when re-hiding is on.
TEST(FogOfWarBuildingsVisibilityServiceTest, AHitThatEmptiesLeavesTheCounterAndALaterEmptyingDecides) {
    struct Case {
        const char* Name;
        PlayerType Attacker;
        bool Rehide;
        bool Invincible;
        bool VisibleAfterHit;
        bool VisibleAfterLaterEmptying;
        bool Logged;
    };
    const Case cases[] = {
        {"player's hit, re-hiding", PlayerType::Player, true, false, true, false, true},
        {"player's hit, no re-hide", PlayerType::Player, false, false, true, true, true},
        {"a bot's hit", PlayerType::Third, true, false, false, false, false},
        // No damage follows, so the building never enters the just-hit set.
        {"player's hit on an invincible building", PlayerType::Player, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        VisibilityBattle battle(ConfigWith({Fog(false, true, c.Rehide)}));
        battle.SetModifier(EBattleModifierType::FOG_OF_WAR);
        battle.Play(Row);
        // Set before the hit, since it decides whether the hit does damage. The call also runs
        // with false, which leaves the other cases without the effect.
        battle.At(2).SetBuildingEffectActive(EBuildingEffectType::LEADER_INVINCIBILITY, c.Invincible);
        // Starts after Play, so only lines from the hit and the later population changes are
        // counted.
        testing_support::LogCapture log;

        // 5 units against 5 do not capture, so the owner stays Second and the visibility change
        // comes from the hit and not from a new owner.
        EXPECT_FALSE(Hit(battle, c.Attacker, 2, 5));
        // The flag and the set are read before the refill, because the later population updates
        // can change both.
        const bool afterHit = battle.At(2).IsPopulationCounterVisibleByModifier();
        const bool inSet =
            battle.Resolve<FogOfWarBuildingsVisibilityService>().IsSkippingNextZeroHide(battle.At(2));
        // Its owner refills it and later sends every unit away.
        Population& population = battle.At(2).GetPopulation();
        // The refill makes the next removal a real change down to zero. After a damaging hit the
        // building goes 0, 3, 0.
        population.Add(3);
        const bool afterRefill = battle.At(2).IsPopulationCounterVisibleByModifier();
        // Removes whatever is there instead of a fixed 3, because the invincible building still
        // holds its first 5 units under the added ones.
        population.Remove(population.CurrentPopulation());

        EXPECT_EQ(battle.At(2).CurrentPopulation(), 0);
        EXPECT_EQ(afterHit, c.VisibleAfterHit);
        EXPECT_FALSE(inSet) << "the hit's own update used the entry up, or there was none";
        EXPECT_EQ(afterRefill, c.VisibleAfterHit);
        EXPECT_EQ(battle.At(2).IsPopulationCounterVisibleByModifier(), c.VisibleAfterLaterEmptying);
        // b3 is the building at index 2. The line must appear once for a player's hit, even on an
        // invincible building, and not at all for a bot's.
        EXPECT_EQ(log.Count(platform::LogLevel::Info,
                            "FogOfWarBuildingsVisibilityService->OnBuildingAttacked: b3 revealed"),
                  c.Logged ? 1 : 0);
    }
}

TEST(FogOfWarBuildingsVisibilityServiceTest, TheInvincibleHitEntersNoSetAndTheNextUpdateMayHide) {
    VisibilityBattle battle;
    battle.SetModifier(EBattleModifierType::FOG_OF_WAR);
    battle.Play(Row);
    battle.At(2).SetBuildingEffectActive(EBuildingEffectType::LEADER_INVINCIBILITY, true);

    Hit(battle, PlayerType::Player, 2, 3);
    const bool inSet =
        battle.Resolve<FogOfWarBuildingsVisibilityService>().IsSkippingNextZeroHide(battle.At(2));
    // The invincible building lost nothing to the 3 arriving units, so removing 5 brings it
    // exactly to zero. With no entry in the set to skip the hide, this first update already hides
    // the counter.
    battle.At(2).GetPopulation().Remove(5);

    EXPECT_FALSE(inSet);
    EXPECT_FALSE(battle.At(2).IsPopulationCounterVisibleByModifier());
}

TEST(FogOfWarBuildingsVisibilityServiceTest, StopAndUnloadShowEveryCounter) {
    VisibilityBattle battle;
    battle.SetModifier(EBattleModifierType::FOG_OF_WAR);
    battle.Load(Row);
    battle.PreStart();
    // Without a hidden counter at this point, the checks after the stop would pass even if nothing
    // had been shown again.
    ASSERT_FALSE(battle.At(2).IsPopulationCounterVisibleByModifier());

    battle.Resolve<GameplayStateController>().StopGame(StopType::Win);
    const std::vector<bool> afterStop = Visibility(battle);
    // A second battle is needed because the stop has already shown the counters; the unload must
    // be tested from a hidden state of its own. hiddenAgain records that state before the unload
    // changes it.
    battle.Play(Row);
    const bool hiddenAgain = !battle.At(3).IsPopulationCounterVisibleByModifier();
    // Taken before the unload, since the buildings are reached through this reference afterwards.
    LevelInfo& level = *battle.Battle.Level;
    battle.Battle.Context.LevelController.Unload();

    EXPECT_EQ(afterStop, std::vector<bool>(4, true));
    EXPECT_TRUE(hiddenAgain);
    for (Building* building : level.CurrentBuildings()) {
        EXPECT_TRUE(building->IsPopulationCounterVisibleByModifier());
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
