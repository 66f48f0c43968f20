/*
 * Checks which buildings the shield ability refills, in what order and by how much, and that it
 * still runs where no shield service is bound. A recording service notes each refill and reports
 * as shielded the buildings the fixture lists. Play builds a fresh battle each time, and the tests
 * then request the ability, step briefly and read back the refills, the sounds or the cooldown.
 */
#include "abilities/leader/LeaderShieldBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/support/AbilitiesBattle.h"
#include "battle/buildings/IShieldBuildingsService.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;

// Records the refills; the buildings in Shielded count as shielded.
class RecordingShields final : public Gameplays::IShieldBuildingsService {
public:
    // A refill does not add to Shielded, so the set of shielded buildings stays fixed during an
    // activation.
    void RefillAbilityShield(const Gameplays::Building& building, int amount) override {
        Refills.push_back({&building, amount});
    }
    [[nodiscard]] bool HasActiveShield(const Gameplays::Building& building) const override {
        return std::find(Shielded.begin(), Shielded.end(), &building) != Shielded.end();
    }

    struct Refill {
        const Gameplays::Building* Target = nullptr;
        int Amount = 0;
    };
    std::vector<Refill> Refills;
    std::vector<const Gameplays::Building*> Shielded;
};

// The player's buildings 0 (population 1, shielded), 2 (8) and 4 (3), among an enemy and a
// neutral one.
class LeaderShieldBehaviourTest : public ::testing::Test {
protected:
    void Play(float targets, bool withShields = true) {
        // The old battle is destroyed before the new one is built, so two battles never share
        // _shields at once.
        _battle.reset();
        _battle = std::make_unique<abilities_testing::AbilitiesBattle>(
            false, [this, withShields](platform::di::Container& container) {
                // Without the binding the container has no shield service, which is the case the
                // last test needs.
                if (withShields) {
                    container.BindInstance<Gameplays::IShieldBuildingsService>(_shields);
                }
            });
        // The refill amount is 4.5 times this 2, the 9 that Refilled expects.
        _battle->Upgrades.Set(PlayerType::Player, app::EUpgradeType::Start, 2.0f);
        _battle->Skins.SetAbility(PlayerType::Player, Ability<LeaderShieldSkillConfig>(4.5f, targets));
        _battle->Skins.SetAbility(PlayerType::Second, Ability<LeaderShieldSkillConfig>(4.5f, targets));
        _battle->Battle.Play({{PlayerType::Player, 1},
                              {PlayerType::Second, 0},
                              {PlayerType::Player, 8},
                              {PlayerType::Neutral, 0},
                              {PlayerType::Player, 3}});
        // Must follow Battle.Play, which creates the buildings. It also replaces pointers left
        // from the previous battle.
        _shields.Shielded = {&_battle->At(0)};
        // Drops the sounds made so far, so tests see just those of the activation.
        _battle->TakeSounds();
    }
    // The refilled buildings in refill order; every refill of the player's amount.
    std::vector<int> Refilled() {
        std::vector<int> buildings;
        // Matches by address, so the recorded refills must belong to the current battle.
        for (const RecordingShields::Refill& refill : _shields.Refills) {
            EXPECT_EQ(refill.Amount, 9);
            for (int building = 0; building < 5; ++building) {
                if (refill.Target == &_battle->At(building)) {
                    buildings.push_back(building);
                }
            }
        }
        return buildings;
    }

    RecordingShields _shields;
    std::unique_ptr<abilities_testing::AbilitiesBattle> _battle;
};

TEST_F(LeaderShieldBehaviourTest, RefillsTheOwnersUnshieldedBuildingsFirstLowerPopulationFirst) {
    struct Case {
        float TargetsCount;
        std::vector<int> Expected;
    };
    // Unshielded buildings 4 (3) and 2 (8) come first. Building 0 comes last despite its
    // population of 1, because it is shielded. So 2 gives 4 and 2, 3 adds building 0, and 7 finds
    // no more to add.
    const Case cases[] = {
        {2.0f, {4, 2}},
        {1.0f, {4}},
        {3.0f, {4, 2, 0}},
        {7.0f, {4, 2, 0}},
        // Every building of the owner, in level order.
        {0.0f, {0, 2, 4}},
    };
    for (const Case& c : cases) {
        // Refills from the previous case point at buildings that Play is about to destroy.
        _shields.Refills.clear();
        Play(c.TargetsCount);

        _battle->Request(PlayerType::Player, ESkillType::LeaderShield);
        _battle->StepSeconds(0.1);

        EXPECT_EQ(Refilled(), c.Expected) << "targets " << c.TargetsCount;
        EXPECT_EQ(_battle->TakeSounds(), (std::vector<std::string>{"ability_shield", "ability_activation"}));
    }
}

TEST_F(LeaderShieldBehaviourTest, WithoutAShieldMechanicTheActivationStillSucceedsAndCoolsDown) {
    Play(0.0f, false);

    _battle->Request(PlayerType::Player, ESkillType::LeaderShield);
    _battle->StepSeconds(0.1);

    // The same two sounds as with a service, so a missing one does not cut the activation short.
    EXPECT_EQ(_battle->TakeSounds(), (std::vector<std::string>{"ability_shield", "ability_activation"}));
    EXPECT_TRUE(_battle->Cooldowns().HasTimer(PlayerType::Player, true));
}

}  // namespace
}  // namespace brevok::Abilities
