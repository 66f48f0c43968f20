// The bots' interest in capitals as their snapshots carry it: the others' capitals attract, the own
// capital is held dearer and dearer still while an enemy group with fighters heads for it; nothing
// else, nothing for eliminated bots and nothing while the objective is not the battle's.
#include "battle_rules/objectives/capital/CapitalBotInterestModifier.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/groups/FighterGroupsSystem.h"
#include "battle_rules/objectives/capital/CapitalBattle.h"
#include "bots/state/BotStateUtility.h"
#include "support/AllocationCounter.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using capital_testing::CapitalBattle;
using capital_testing::Site;

// Player's capital, Second's capital, a second building of Second, Third's capital, a neutral one.
const std::vector<Site> Sites{Site(PlayerType::Player, 50), Site(PlayerType::Second, 20),
                              Site(PlayerType::Second, 20), Site(PlayerType::Third, 20),
                              Site(PlayerType::Neutral, 5)};

// Reads the weights the way a bot gets them, through a full snapshot from BotStateUtility, so a
// break anywhere between the capital runtime and the building models shows up here.
class CapitalBotInterestModifierTest : public ::testing::Test {
protected:
    // Each building's interest weight in owner's snapshot.
    std::vector<float> Weights(PlayerType owner) {
        auto& utility = _battle.Resolve<Bots::BotStateUtility>();
        const auto buildings = _battle.Shields.Battle.Level->CurrentBuildings();
        // The state infos come from the same building list as the state itself. The tests then
        // read the weights by site index, so result 1 has to belong to site 1.
        const Bots::BotSimulationState state =
            utility.GenerateCurrentState(owner, buildings, utility.GetStateInfos(buildings), 0.0f);
        std::vector<float> weights;
        for (const Bots::BuildingModel& building : state.Buildings) {
            weights.push_back(building.InterestWeight);
        }
        return weights;
    }
    // A group of owner from source to target carrying amount units (none: an empty group).
    void SendGroup(PlayerType owner, int source, int target, int amount) {
        auto& groups = _battle.Resolve<FighterGroupsSystem>();
        // The group exists from here on even when no fighter joins it, which is how an amount of 0
        // gives an enemy group that heads for the capital without threatening it.
        const int id = groups.CreateNewGroup(owner, _battle.At(source), _battle.At(target));
        if (amount > 0) {
            // The fighter stands at the source and has the source as its own target; what points
            // at the capital is the group.
            groups.AddFighterToGroup(id, _battle.Spawn(source, source, amount, owner));
        }
    }

    // Enemy capital 3, own capital 1.5, and a further factor of 2 under attack, so an attacked own
    // capital weighs 1.5 * 2 = 3.
    CapitalBattle _battle{CapitalObjectiveConfig(3.0f, 1.5f, 2.0f)};
};

TEST_F(CapitalBotInterestModifierTest, CapitalsAttractAndTheOwnOneIsHeldDearer) {
    _battle.Play(Sites);

    // Second sees the capitals of Player and Third at 3, its own at 1.5, and its second building
    // and the neutral one at the plain 1.
    EXPECT_EQ(Weights(PlayerType::Second), (std::vector<float>{3.0f, 1.5f, 1.0f, 3.0f, 1.0f}));
    EXPECT_EQ(Weights(PlayerType::Third), (std::vector<float>{3.0f, 3.0f, 1.0f, 1.5f, 1.0f}));
}

TEST_F(CapitalBotInterestModifierTest, OnlyAnEnemyGroupWithFightersPutsTheOwnCapitalUnderAttack) {
    const struct {
        const char* Name;
        PlayerType GroupOwner;
        int Source;
        int Target;
        int Amount;
        float OwnCapitalWeight;
    } cases[] = {
        {"an enemy group with fighters", PlayerType::Player, 0, 1, 5, 3.0f},
        {"an enemy group of amount 0", PlayerType::Player, 0, 1, 0, 1.5f},
        {"the bot's own group", PlayerType::Second, 2, 1, 5, 1.5f},
        {"an enemy group for another building", PlayerType::Player, 0, 2, 5, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case plays the sites anew. The second case needs this: the group of the first one
        // must be gone for the weight to drop back from 3 to 1.5.
        _battle.Play(Sites);
        SendGroup(c.GroupOwner, c.Source, c.Target, c.Amount);

        EXPECT_FLOAT_EQ(Weights(PlayerType::Second)[1], c.OwnCapitalWeight);
        EXPECT_FLOAT_EQ(Weights(PlayerType::Third)[1], 3.0f) << "another bot sees only an enemy capital";
    }
}

TEST_F(CapitalBotInterestModifierTest, NoViewForEliminatedBotsOrOutsideTheObjective) {
    _battle.Play(Sites);
    // No step follows the capture, so the weights must change with the fall itself and not with
    // the clean-up one step later.
    _battle.Capture(3, PlayerType::Player);

    EXPECT_EQ(Weights(PlayerType::Third), (std::vector<float>(5, 1.0f)));
    // Site 3 drops from 3 to 1 although an enemy now holds it, because the capturer's new building
    // is an ordinary one.
    EXPECT_EQ(Weights(PlayerType::Second), (std::vector<float>{3.0f, 1.5f, 1.0f, 1.0f, 1.0f}))
        << "a fallen capital is no target";

    _battle.Play(Sites, BattleModifiers::EBattleModifierType::NONE, ECombatObjectiveType::SKIRMISH);
    EXPECT_EQ(Weights(PlayerType::Second), (std::vector<float>(5, 1.0f)));
}

TEST_F(CapitalBotInterestModifierTest, ASnapshotsWeightsAllocateNothingAfterWarmUp) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocations are counted under a sanitizer only";
    }
    _battle.Play(Sites);
    for (int i = 0; i < 20; ++i) {
        // The targets run through sites 1 to 4, five groups each, so Second's capital is weighed
        // with many groups about, some of them heading for it.
        SendGroup(PlayerType::Player, 0, 1 + i % 4, 3);
    }
    auto& interest = _battle.Resolve<Bots::BotCommandInterestService>();
    // Fetched outside the lambda, so that building this list is not counted.
    const auto buildings = _battle.Shields.Battle.Level->CurrentBuildings();
    float sum = 0.0f;
    const auto weigh = [&] {
        // Part of the counted work, since a snapshot starts with it before the first building is
        // weighed.
        interest.StartSnapshotWeights();
        for (Building* building : buildings) {
            sum += interest.CalculateBuildingWeight(PlayerType::Second, *building);
        }
    };
    // The first run may allocate while buffers grow to their size; the second, counted one has to
    // reuse them.
    weigh();

    EXPECT_EQ(testing_support::CountAllocations(weigh), 0u);
    EXPECT_GT(sum, 0.0f);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
