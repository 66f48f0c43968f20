// The capitals of a battle: who gets one, what a fallen capital does to its owner and when, the
// crowns' poses, and what the battle's stop leaves behind.
#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/views/CapitalCrownView.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/objectives/capital/CapitalBattle.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using capital_testing::CapitalBattle;
using capital_testing::Site;

// Compares with a tolerance, as a pose may be a float sum such as 1.0 + 0.3 or the end of a tween.
void ExpectAt(const CapitalCrownView& crown, glm::vec2 expected) {
    EXPECT_NEAR(crown.LocalPosition().x, expected.x, 1e-5f);
    EXPECT_NEAR(crown.LocalPosition().y, expected.y, 1e-5f);
}

class CapitalObjectiveRuntimeTest : public ::testing::Test {
protected:
    // The crown rests at height 1.0, a shield adds 0.5, iron defence adds 0.3, and a move takes
    // 0.2 seconds. The expected poses below are built from these.
    CapitalBattle _battle{
        CapitalObjectiveConfig(3.0f, 1.5f, 2.0f, {{0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.3f}, 0.2f})};
};

TEST_F(CapitalObjectiveRuntimeTest, TheFirstBuildingOfEachOwnerIsItsCapitalWithACrown) {
    // The neutral building comes first and Third's before the player's, so neither the first index
    // nor the player gets special treatment unnoticed.
    _battle.Play({Site(PlayerType::Neutral), Site(PlayerType::Third), Site(PlayerType::Player),
                  Site(PlayerType::Third, 10, {}, {}, 1.5f), Site(PlayerType::Player),
                  Site(PlayerType::Second)});
    CapitalObjectiveRuntime& runtime = _battle.Runtime();

    ASSERT_TRUE(runtime.IsActive());
    const struct {
        PlayerType Owner;
        int Capital;  // -1: none
    } cases[] = {{PlayerType::Neutral, -1},
                 {PlayerType::Player, 2},
                 {PlayerType::Second, 5},
                 {PlayerType::Third, 1},
                 {PlayerType::Fourth, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Owner));
        EXPECT_EQ(runtime.HasCapital(c.Owner), c.Capital >= 0);
        EXPECT_EQ(runtime.CapitalOf(c.Owner), c.Capital >= 0 ? &_battle.At(c.Capital) : nullptr);
        // Holds for Neutral and Fourth as well: having no capital is not the same as having lost
        // one.
        EXPECT_FALSE(runtime.IsEliminated(c.Owner));
    }
    EXPECT_EQ(runtime.GetCapitalOwner(_battle.At(1)), PlayerType::Third);
    // Neutral doubles as the answer for "nobody's capital", which works because Neutral itself
    // gets none.
    EXPECT_EQ(runtime.GetCapitalOwner(_battle.At(3)), PlayerType::Neutral)
        << "a second building is no capital";
    EXPECT_TRUE(runtime.IsEnemyCapital(PlayerType::Player, _battle.At(1)));
    EXPECT_FALSE(runtime.IsEnemyCapital(PlayerType::Third, _battle.At(1)));
    // A null building is a valid question and gets false.
    EXPECT_FALSE(runtime.IsCapital(PlayerType::Player, nullptr));

    for (int index : {0, 3, 4}) {
        EXPECT_EQ(runtime.CrownOf(_battle.At(index)), nullptr) << index;
    }
    for (int index : {1, 2, 5}) {
        const CapitalCrownView* crown = runtime.CrownOf(_battle.At(index));
        ASSERT_NE(crown, nullptr) << index;
        EXPECT_EQ(crown->AttachedBuilding(), &_battle.At(index));
        EXPECT_TRUE(crown->IsVisible());
        EXPECT_FLOAT_EQ(crown->Scale(), _battle.At(index).LossyScale());
        ExpectAt(*crown, {0.0f, 1.0f});
    }
}

TEST_F(CapitalObjectiveRuntimeTest, ABotWhoseCapitalFallsIsGoneTheStepAfter) {
    _battle.Play({Site(PlayerType::Player, 50), Site(PlayerType::Second, 5), Site(PlayerType::Second, 40),
                  Site(PlayerType::Neutral), Site(PlayerType::Third)});
    // Second gets both a fighter already under way and a wave still leaving site 2, because the
    // elimination has to deal with each of them.
    _battle.Spawn(2, 3, 5, PlayerType::Second);
    _battle.Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(2), _battle.At(3), false);
    _battle.Step();
    ASSERT_GT(_battle.FightersOf(PlayerType::Second), 0);
    CapitalObjectiveRuntime& runtime = _battle.Runtime();

    // The capture is made directly and outside a step, which makes the state between the fall and
    // its clean-up visible.
    _battle.Capture(1, PlayerType::Player);

    EXPECT_TRUE(runtime.IsEliminated(PlayerType::Second)) << "at once";
    EXPECT_FALSE(runtime.HasCapital(PlayerType::Second));
    EXPECT_EQ(runtime.CapitalOf(PlayerType::Player), &_battle.At(0)) << "the capturer gains no capital";
    EXPECT_EQ(runtime.CrownOf(_battle.At(1)), nullptr);
    EXPECT_EQ(_battle.At(2).Owner(), PlayerType::Second) << "the clean-up waits for the next step";

    _battle.Step();

    // The fallen capital stays with its capturer; what turns neutral is the building Second still
    // owned.
    EXPECT_EQ(_battle.At(1).Owner(), PlayerType::Player);
    EXPECT_EQ(_battle.At(2).Owner(), PlayerType::Neutral);
    EXPECT_EQ(_battle.FightersOf(PlayerType::Second), 0);
    EXPECT_TRUE(runtime.PendingEliminations().empty());
    // Taken after the clean-up. A wave still running would lower it during the next 30 steps, that
    // is 0.6 seconds.
    const int population = _battle.At(2).CurrentPopulation();
    _battle.Step(30);
    EXPECT_EQ(_battle.At(2).CurrentPopulation(), population) << "its send was stopped";
    EXPECT_EQ(_battle.FightersOf(PlayerType::Second), 0);
    EXPECT_EQ(_battle.At(4).Owner(), PlayerType::Third) << "other owners are untouched";
}

TEST_F(CapitalObjectiveRuntimeTest, CapturingANonCapitalOrAFormerCapitalEliminatesNobody) {
    _battle.Play({Site(PlayerType::Player, 50), Site(PlayerType::Second, 5), Site(PlayerType::Second, 5),
                  Site(PlayerType::Third, 5)});
    CapitalObjectiveRuntime& runtime = _battle.Runtime();

    // Site 2 changes hands before Second's capital falls, so the clean-up must leave it alone: it
    // goes by the owner at that time, not by the owner at the start.
    _battle.Capture(2, PlayerType::Third);
    _battle.Capture(1, PlayerType::Player);
    _battle.Step();
    // Site 1 was Second's capital, and its role ended with the fall. The player loses it here as
    // an ordinary building and is not eliminated.
    _battle.Capture(1, PlayerType::Third);
    _battle.Capture(2, PlayerType::Player);
    _battle.Step();

    EXPECT_TRUE(runtime.IsEliminated(PlayerType::Second));
    EXPECT_FALSE(runtime.IsEliminated(PlayerType::Player));
    EXPECT_FALSE(runtime.IsEliminated(PlayerType::Third));
    EXPECT_EQ(runtime.CapitalOf(PlayerType::Third), &_battle.At(3)) << "no capital moves";
    EXPECT_EQ(_battle.At(1).Owner(), PlayerType::Third);
    EXPECT_EQ(_battle.At(2).Owner(), PlayerType::Player);
}

TEST_F(CapitalObjectiveRuntimeTest, TwoCapitalsFallingInOneStepAreCleanedUpInTheOrderTheyFell) {
    _battle.Play({Site(PlayerType::Player, 50), Site(PlayerType::Second, 5), Site(PlayerType::Third, 5),
                  Site(PlayerType::Second, 5), Site(PlayerType::Third, 5)});
    std::vector<PlayerType> neutralized;
    // Declared after the vector that the handler writes to, so the subscription ends before the
    // vector is destroyed.
    platform::SubscriptionBag subscriptions;
    subscriptions.Add(_battle.Resolve<BuildingsEventsBus>().BuildingOwnerChanged,
                      [&](Building&, PlayerType newOwner, PlayerType oldOwner) {
                          // The captures go to the player and are filtered out, which leaves the
                          // changes made by the clean-up.
                          if (newOwner == PlayerType::Neutral) {
                              neutralized.push_back(oldOwner);
                          }
                      });

    // Third falls first although its capital has the higher index, so a clean-up in building order
    // would give the wrong sequence.
    _battle.Capture(2, PlayerType::Player);
    _battle.Capture(1, PlayerType::Player);
    ASSERT_EQ(_battle.Runtime().PendingEliminations().size(), 2u);
    EXPECT_EQ(_battle.Runtime().PendingEliminations()[0].Owner, PlayerType::Third);
    _battle.Step();

    // Each owner has one building left, sites 4 and 3, so exactly two entries are expected.
    EXPECT_EQ(neutralized, (std::vector<PlayerType>{PlayerType::Third, PlayerType::Second}));
    EXPECT_EQ(_battle.At(3).Owner(), PlayerType::Neutral);
    EXPECT_EQ(_battle.At(4).Owner(), PlayerType::Neutral);
}

TEST_F(CapitalObjectiveRuntimeTest, CrownsTakeTheIronDefencePoseFromTheStartAndMoveWithTheShield) {
    using Modifiers = BattleModifiers::EBattleModifierType;
    const struct {
        Modifiers Modifier;
        // Where a crown sits without a shield: 1.0 plainly, and 1.0 + 0.3 = 1.3 under iron
        // defence.
        glm::vec2 Rest;
    } cases[] = {{Modifiers::NONE, {0.0f, 1.0f}}, {Modifiers::IRON_DEFENCE, {0.0f, 1.3f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Modifier));
        _battle.Play(
            {Site(PlayerType::Player, 10, "shield"), Site(PlayerType::Second), Site(PlayerType::Third)},
            c.Modifier);
        CapitalObjectiveRuntime& runtime = _battle.Runtime();
        const CapitalCrownView& shielded = *runtime.CrownOf(_battle.At(0));
        // With a shield the height is 1.0 + 0.5 = 1.5 under both modifiers. The offsets do not add
        // up to 1.8; the shield's replaces the iron defence one.
        ExpectAt(shielded, {0.0f, 1.5f});
        for (int index : {1, 2}) {
            ExpectAt(*runtime.CrownOf(_battle.At(index)), c.Rest);
        }

        auto& shields = _battle.Resolve<BattleMechanics::ShieldBuildingsService>();
        shields.ModifyDamage(_battle.At(0), PlayerType::Second, 100.0f);
        ASSERT_FALSE(shields.HasActiveShield(_battle.At(0)));
        // The shield is gone but no time has passed, so the crown must still be where it was and
        // not jump.
        ExpectAt(shielded, {0.0f, 1.5f});
        // Longer than the move of 0.2 seconds, so the crown has arrived when it is checked.
        _battle.StepSecondsOfTime(0.3);
        ExpectAt(shielded, c.Rest);

        // This building started without a shield, so the crown has to react to one gained during
        // the battle and rise from its rest pose to 1.5.
        shields.RefillAbilityShield(_battle.At(1), 5);
        _battle.StepSecondsOfTime(0.3);
        ExpectAt(*runtime.CrownOf(_battle.At(1)), {0.0f, 1.5f});
    }
}

TEST_F(CapitalObjectiveRuntimeTest, TheStopCleansUpWhatFellAndRemovesEveryCrown) {
    _battle.Play({Site(PlayerType::Player, 50), Site(PlayerType::Second, 5), Site(PlayerType::Second, 5),
                  Site(PlayerType::Third)});
    CapitalObjectiveRuntime& runtime = _battle.Runtime();
    _battle.Capture(1, PlayerType::Player);

    // No step ran since the capture, so the elimination is still pending and the stop itself has
    // to carry it out.
    _battle.Stop();

    EXPECT_FALSE(runtime.IsActive());
    EXPECT_EQ(_battle.At(2).Owner(), PlayerType::Neutral) << "the fall is still cleaned up";
    EXPECT_TRUE(runtime.PendingEliminations().empty());
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(runtime.CrownOf(_battle.At(index)), nullptr);
    }
    // Second is in the list although its capital fell: the elimination marks go with the battle,
    // or they would carry over into the next one.
    for (PlayerType owner : {PlayerType::Player, PlayerType::Second, PlayerType::Third}) {
        EXPECT_FALSE(runtime.HasCapital(owner));
        EXPECT_FALSE(runtime.IsEliminated(owner));
    }
    // Site 3 was Third's capital until the stop, so this same capture would have eliminated Third
    // a moment earlier.
    _battle.Capture(3, PlayerType::Player);
    EXPECT_FALSE(runtime.IsEliminated(PlayerType::Third)) << "no longer listening";
}

TEST_F(CapitalObjectiveRuntimeTest, UnderSkirmishNothingIsACapital) {
    _battle.Play({Site(PlayerType::Player, 50), Site(PlayerType::Second, 5), Site(PlayerType::Second, 5)},
                 BattleModifiers::EBattleModifierType::NONE, ECombatObjectiveType::SKIRMISH);

    // The same capture and step that turn site 2 neutral under the capital objective; here Second
    // has to keep it.
    _battle.Capture(1, PlayerType::Player);
    _battle.Step();

    // The runtime can still be resolved under another objective; it answers as inactive and
    // without capitals.
    EXPECT_FALSE(_battle.Runtime().IsActive());
    EXPECT_FALSE(_battle.Runtime().HasCapital(PlayerType::Second));
    EXPECT_EQ(_battle.At(2).Owner(), PlayerType::Second);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
