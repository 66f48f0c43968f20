/*
 * Checks how the sabotage ability picks its targets, how many fighters each one gets, and when
 * they land. The fixture replaces the plane popups with a counter and listens to the fighters
 * spawner, so each drop is recorded with its owner, sender, target and amount. Some tests question
 * the behaviour directly after Play. The others request the ability and step the clock through the
 * planes, the drops and the arrival.
 */
#include "abilities/leader/LeaderSabotageBehaviour.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/reinforcements/IReinforcementPopups.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;
using Gameplays::Reinforcements::ReinforcementData;

// Counts the plane shows and reports success, so the activation runs on without any real popup.
class RecordingPlanes final : public Gameplays::Reinforcements::IReinforcementPopupSpawner {
public:
    Gameplays::Reinforcements::IReinforcementOfferPopup* SpawnOfferPopup() override { return nullptr; }
    bool ShowPlanes(std::span<ReinforcementData>, const Gameplays::ColorPalette&, bool) override {
        ++Shown;
        return true;
    }
    int Shown = 0;
};

// The player's own building first (empty, so it would lead any choice it took part in), then
// 12 (enemy), 0 (neutral), 5 (enemy), 0 (enemy).
class LeaderSabotageBehaviourTest : public ::testing::Test {
protected:
    // The lambda binds _planes by reference. It is declared before _battle, so it is constructed
    // first and destroyed after the battle.
    LeaderSabotageBehaviourTest()
        : _battle(false, [this](platform::di::Container& container) {
              container.BindInstance<Gameplays::Reinforcements::IReinforcementPopupSpawner>(_planes);
          }) {
        _spawned = _battle.Resolve<Gameplays::FightersSpawner>().Spawned.Subscribe(
            [this](const Gameplays::FighterSpawnInfo& info) {
                // The amount is copied at spawn time, because the fighters go on to arrive and
                // fight while the test still needs the figure.
                _drops.push_back({info.Owner, info.Spawner, info.Target, info.TheFighter->Amount()});
            });
    }
    ~LeaderSabotageBehaviourTest() override {
        // The handler captures this and writes to _drops, which is destroyed before _battle, so
        // the subscription has to end here.
        _battle.Resolve<Gameplays::FightersSpawner>().Spawned.Unsubscribe(_spawned);
    }

    // Upgrades that should count must be set before this call, as the fighter amount is fixed when
    // the skill is applied.
    void Play(float stat1, float targets) {
        _battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderSabotageSkillConfig>(stat1, targets));
        _battle.Battle.Play({{PlayerType::Player, 0},
                             {PlayerType::Second, 12},
                             {PlayerType::Neutral, 0},
                             {PlayerType::Second, 5},
                             {PlayerType::Second, 0}});
    }
    LeaderSabotageBehaviour& Behaviour() {
        // The cast to a reference throws std::bad_cast if another type is registered for this
        // skill, so a wrong registration fails at once.
        return dynamic_cast<LeaderSabotageBehaviour&>(
            *_battle.Resolve<Skills::SkillSystem>().FindBehaviour(ESkillType::LeaderSabotage));
    }
    // The fighters dropped on the building so far, all of them the player's and sent by no building.
    int DroppedOn(int building) {
        // Sums all drops on one building, matched by address, and stays 0 when there were none.
        int fighters = 0;
        for (const Drop& drop : _drops) {
            if (drop.Target == &_battle.At(building)) {
                EXPECT_EQ(drop.Owner, PlayerType::Player);
                EXPECT_EQ(drop.Spawner, nullptr);
                fighters += drop.Amount;
            }
        }
        return fighters;
    }

    struct Drop {
        PlayerType Owner = PlayerType::Neutral;
        const Gameplays::Building* Spawner = nullptr;
        const Gameplays::Building* Target = nullptr;
        int Amount = 0;
    };

    RecordingPlanes _planes;
    abilities_testing::AbilitiesBattle _battle;
    std::vector<Drop> _drops;
    platform::SubscriptionId _spawned = 0;
};

TEST_F(LeaderSabotageBehaviourTest, TargetsAreTheWeakestBuildingsNotHeldInLevelOrderAmongEquals) {
    struct Case {
        int TargetsCount;
        std::vector<int> Expected;
    };
    // The buildings not held have populations 12, 0, 5 and 0, which ranks them 2, 4, 3, 1.
    // Buildings 2 and 4 tie at 0 and keep level order. A count of 0 means no limit, and 9 is cut
    // to the four there are.
    const Case cases[] = {
        {3, {2, 4, 3}},
        {0, {2, 4, 3, 1}},
        {9, {2, 4, 3, 1}},
        {1, {2}},
    };
    Play(1.0f, 3.0f);
    for (const Case& c : cases) {
        std::vector<ReinforcementData> targets;

        Behaviour().CreateReinforcementData(PlayerType::Player, 4, c.TargetsCount, targets);

        std::vector<int> chosen;
        for (const ReinforcementData& entry : targets) {
            EXPECT_EQ(entry.Fighters, 4);
            EXPECT_FALSE(entry.Invincible);
            for (int building = 0; building < 5; ++building) {
                if (entry.Target == &_battle.At(building)) {
                    // Indices are collected in list order, so the comparison below checks the
                    // ranking as well as the choice.
                    chosen.push_back(building);
                }
            }
        }
        EXPECT_EQ(chosen, c.Expected) << "targets " << c.TargetsCount;
    }
}

TEST_F(LeaderSabotageBehaviourTest, FightersPerTargetAreStat1TimesTheStartValueAtApplyTruncated) {
    // Set before Play so that it counts: 2.5 times 3 is 7.5, truncated to 7. The later value would
    // give 25.
    _battle.Upgrades.Set(PlayerType::Player, app::EUpgradeType::Start, 3.0f);
    Play(2.5f, 2.0f);
    // A later change of the upgrade does not reach the applied skill.
    _battle.Upgrades.Set(PlayerType::Player, app::EUpgradeType::Start, 10.0f);

    const std::optional<LeaderSabotageBehaviour::AbilityData> data =
        Behaviour().FindAbilityData(PlayerType::Player);

    // A fatal check, because the lines below dereference the optional.
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->FightersAmount, 7);
    EXPECT_EQ(data->TargetsCount, 2);
    // Play gives the second owner no ability.
    EXPECT_FALSE(Behaviour().FindAbilityData(PlayerType::Second).has_value());
}

TEST_F(LeaderSabotageBehaviourTest, AnActivationDropsOnTheChosenTargetsAfterThePlanesAndTheyArrive) {
    _battle.Upgrades.Set(PlayerType::Player, app::EUpgradeType::Start, 3.0f);
    Play(2.5f, 3.0f);

    _battle.Request(PlayerType::Player, ESkillType::LeaderSabotage);
    // Half a second in, the planes have been shown but nothing has dropped yet.
    _battle.StepSeconds(0.5);

    EXPECT_EQ(_planes.Shown, 1);
    EXPECT_TRUE(_drops.empty());
    EXPECT_TRUE(_battle.TakeSounds() == std::vector<std::string>{"ability_activation"});
    _battle.StepSeconds(1.0);
    // With three targets the ranking stops at building 3, so building 1 with its 12 is spared.
    EXPECT_EQ(DroppedOn(2), 7);
    EXPECT_EQ(DroppedOn(4), 7);
    EXPECT_EQ(DroppedOn(3), 7);
    EXPECT_EQ(DroppedOn(1), 0);
    EXPECT_EQ(DroppedOn(0), 0);
    // Gives the fighters time to arrive. At building 3, 7 against 5 leaves 2, while an empty
    // building keeps all 7.
    _battle.StepSeconds(5.0);
    // The empty ones are taken; the one of 5 has lost its defenders and is the player's with 2.
    EXPECT_EQ(_battle.At(2).Owner(), PlayerType::Player);
    EXPECT_EQ(_battle.At(2).CurrentPopulation(), 7);
    EXPECT_EQ(_battle.At(4).Owner(), PlayerType::Player);
    EXPECT_EQ(_battle.At(3).Owner(), PlayerType::Player);
    EXPECT_EQ(_battle.At(3).CurrentPopulation(), 2);
    EXPECT_EQ(_battle.At(1).Owner(), PlayerType::Second);
    EXPECT_EQ(_battle.At(1).CurrentPopulation(), 12);
}

TEST_F(LeaderSabotageBehaviourTest, ZeroTargetsDropsOnEveryBuildingNotHeld) {
    Play(4.0f, 0.0f);

    _battle.Request(PlayerType::Player, ESkillType::LeaderSabotage);
    _battle.StepSeconds(2.0);

    // Starts at 1 because building 0 is the player's own and is checked separately to have
    // received nothing.
    for (int building = 1; building < 5; ++building) {
        EXPECT_EQ(DroppedOn(building), 4) << building;
    }
    EXPECT_EQ(DroppedOn(0), 0);
}

TEST_F(LeaderSabotageBehaviourTest, TheAbilityIsActiveForASecondThenCoolsDown) {
    Play(4.0f, 1.0f);

    _battle.Request(PlayerType::Player, ESkillType::LeaderSabotage);
    // Samples at 0.5 s and 1.5 s, on either side of the one second the ability is active.
    _battle.StepSeconds(0.5);

    EXPECT_TRUE(_battle.Durations().HasTimer(PlayerType::Player, true));
    _battle.StepSeconds(1.0);
    EXPECT_FALSE(_battle.Durations().HasTimer(PlayerType::Player, true));
    EXPECT_TRUE(_battle.Cooldowns().HasTimer(PlayerType::Player, true));
}

}  // namespace
}  // namespace brevok::Abilities
