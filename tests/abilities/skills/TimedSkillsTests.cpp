/*
 * Tests skills whose effect on a building lasts for a number of seconds: faster or slower
 * production after a hit, and a production pause after a capture. A test gives owners their
 * skills, starts the battle, causes a hit or a change of owner and steps time to just before and
 * just after the expected end. Effects are read from the outside, as the building's spawn stat or
 * its production lock count, and from the behaviour's own list of affected buildings. The last
 * part tests the owner-based countdown directly, with a clock and no battle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "abilities/skills/IncreaseProductionAfterDamageBehaviour.h"
#include "abilities/skills/PauseProductionAfterCaptureBehaviour.h"
#include "abilities/skills/ReduceProductionAfterDamageBehaviour.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/skills/TemporaryPlayerSkillBehaviour.h"
#include "abilities/support/AbilitiesBattle.h"
#include "app/types/EUpgradeType.h"
#include "battle/stats/StatsController.h"
#include "support/LogCapture.h"

namespace brevok::Skills {
namespace {

using abilities_testing::Skill;
using app::ESkillType;
using app::PlayerType;

class TimedSkillsTest : public ::testing::Test {
protected:
    // Four buildings of 50 (no hit captures): the player's, the second owner's, the third's, neutral.
    void Play() {
        // Skills have to be set before this call, since the start applies them. Index 0 is the
        // player's building, 1 the second owner's, 2 the third's and 3 the neutral one.
        _battle.Battle.Play({{PlayerType::Player, 50},
                             {PlayerType::Second, 50},
                             {PlayerType::Third, 50},
                             {PlayerType::Neutral, 50}});
    }
    // A fighter of source's owner reaches target.
    void Hit(int source, int target) { _battle.Land(_battle.Spawn(source, target), target); }
    float SpawnStat(int building) {
        return _battle.Resolve<Gameplays::StatsController>().GetStat(_battle.At(building), app::EUpgradeType::Spawn);
    }
    int Locks(int building) {
        Gameplays::Building& b = _battle.At(building);
        // A count and not a flag, so a pause taken twice would show as 2 and one released twice
        // would not read 0.
        return b.State().PopulationAt(b.Index()).ProductionLockCount;
    }
    template <class TBehaviour>
    TBehaviour& Behaviour(ESkillType type) {
        // The kind must have a behaviour, as the pointer is dereferenced unchecked; a class that
        // does not match makes the cast throw.
        return dynamic_cast<TBehaviour&>(*_battle.Resolve<SkillSystem>().FindBehaviour(type));
    }

    abilities_testing::AbilitiesBattle _battle;
};

TEST_F(TimedSkillsTest, EachHitAffectsOnlyTheBuildingItsSkillNames) {
    struct Case {
        const char* Name;
        std::shared_ptr<const SkillConfig> Config;
        int Source;
        int Target;
        float Expected;
    };
    const Case cases[] = {
        // The player's buildings produce twice as fast after an enemy hit.
        {"increase, hit by an enemy", Skill<IncreaseProductionAfterDamageSkillConfig>(2.0f, 5.0f), 1, 0, 2.0f},
        {"increase, the owner's own hit", Skill<IncreaseProductionAfterDamageSkillConfig>(2.0f, 5.0f), 0, 1, 1.0f},
        // Buildings the player's fighters hit produce at half speed.
        {"reduce, the owner's hit", Skill<ReduceProductionAfterDamageSkillConfig>(0.5f, 5.0f), 0, 1, 0.5f},
        {"reduce, on neutral", Skill<ReduceProductionAfterDamageSkillConfig>(0.5f, 5.0f), 0, 3, 0.5f},
        {"reduce, an enemy's hit", Skill<ReduceProductionAfterDamageSkillConfig>(0.5f, 5.0f), 1, 0, 1.0f},
    };
    for (const Case& c : cases) {
        abilities_testing::AbilitiesBattle battle;
        battle.Skins.SetSkills(PlayerType::Player, {c.Config});
        battle.Battle.Play({{PlayerType::Player, 50}, {PlayerType::Second, 50}, {PlayerType::Third, 50},
                            {PlayerType::Neutral, 50}});
        auto& stats = battle.Resolve<Gameplays::StatsController>();
        // Read after the start and before the hit, so the factor compares the same building with
        // and without the effect.
        const float normal = stats.GetStat(battle.At(c.Target), app::EUpgradeType::Spawn);

        battle.Land(battle.Spawn(c.Source, c.Target), c.Target);

        EXPECT_FLOAT_EQ(stats.GetStat(battle.At(c.Target), app::EUpgradeType::Spawn), c.Expected * normal) << c.Name;
        // Building 2 takes no part in any case, so a change there would mean the effect had
        // spread. Comparing it with the target's value relies on all four buildings having the
        // same base stat.
        EXPECT_FLOAT_EQ(stats.GetStat(battle.At(2), app::EUpgradeType::Spawn), normal) << c.Name;
    }
}

TEST_F(TimedSkillsTest, AFiveSecondIncreaseHitAtZeroAndThreeEndsAtEight) {
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<IncreaseProductionAfterDamageSkillConfig>(2.0f, 5.0f)});
    Play();
    const float normal = SpawnStat(0);

    Hit(1, 0);
    _battle.StepSeconds(3.0);
    // The second hit comes from another owner with 2 s left. It sets the countdown back to the
    // full 5 s and must not add a second impact, which would make the factor 4.
    Hit(2, 0);
    // This is 7.9 s after the first hit, well past its own end at 5 s; the next step goes to 8.1
    // s. The margins of 0.1 s keep frame rounding from deciding the result.
    _battle.StepSeconds(4.9);
    EXPECT_FLOAT_EQ(SpawnStat(0), 2.0f * normal);
    _battle.StepSeconds(0.2);

    EXPECT_FLOAT_EQ(SpawnStat(0), normal);
    EXPECT_EQ(Behaviour<IncreaseProductionAfterDamageBehaviour>(ESkillType::IncreaseSelfProductionAfterDamage)
                  .AffectedCount(),
              0u);
}

TEST_F(TimedSkillsTest, ACaptureEndsTheIncreaseBeforeTheNewOwnerIsSet) {
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<IncreaseProductionAfterDamageSkillConfig>(2.0f, 5.0f)});
    Play();
    const float normal = SpawnStat(0);
    auto& increase = Behaviour<IncreaseProductionAfterDamageBehaviour>(ESkillType::IncreaseSelfProductionAfterDamage);
    Hit(1, 0);
    std::optional<PlayerType> ownerWhenCleared;
    platform::SubscriptionBag subscriptions;
    // Records the building's owner the first time Cleared arrives with no building affected any
    // more. If the effect ended later than the change of owner, this would see the new owner or
    // stay empty.
    subscriptions.Add(_battle.At(0).Cleared, [&](Gameplays::IImpactable& building) {
        if (increase.AffectedCount() == 0 && !ownerWhenCleared) {
            ownerWhenCleared = building.Owner();
        }
    });

    _battle.At(0).ChangeOwnerByOccupy(PlayerType::Second);

    EXPECT_EQ(ownerWhenCleared, PlayerType::Player);
    EXPECT_FLOAT_EQ(SpawnStat(0), normal);
    // Goes past the original 5 s to show that no countdown is left behind that would remove the
    // impact a second time.
    _battle.StepSeconds(6.0);
    EXPECT_FLOAT_EQ(SpawnStat(0), normal);
}

TEST_F(TimedSkillsTest, ASecondReducingOwnerRestartsTheCountdownWithItsDurationAndKeepsTheFirstImpact) {
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<ReduceProductionAfterDamageSkillConfig>(0.5f, 5.0f)});
    _battle.Skins.SetSkills(PlayerType::Third, {Skill<ReduceProductionAfterDamageSkillConfig>(0.8f, 2.0f)});
    Play();
    const float normal = SpawnStat(1);
    auto& reduce = Behaviour<ReduceProductionAfterDamageBehaviour>(ESkillType::ReduceEnemyProductionAfterDamage);

    Hit(0, 1);
    _battle.StepSeconds(1.0);
    // Hit by the third owner with 4 s left on the first countdown. The time becomes that owner's 2
    // s, so the end moves from 5 s to 3 s, while the factor stays 0.5 and is neither 0.8 nor 0.5 x
    // 0.8 = 0.4.
    Hit(2, 1);
    EXPECT_FLOAT_EQ(SpawnStat(1), 0.5f * normal);
    // The entry stays with the owner whose impact is on the building, even though the other
    // owner's hit set the time.
    EXPECT_EQ(reduce.GetDebugSkillInfo(PlayerType::Player).size(), 1u);
    EXPECT_TRUE(reduce.GetDebugSkillInfo(PlayerType::Third).empty());
    // Reaches 2.9 s after the first hit; the next 0.2 s passes the end at 3 s.
    _battle.StepSeconds(1.9);
    EXPECT_FLOAT_EQ(SpawnStat(1), 0.5f * normal);
    _battle.StepSeconds(0.2);

    EXPECT_FLOAT_EQ(SpawnStat(1), normal);
}

TEST_F(TimedSkillsTest, APauseHoldsOneLockAndFollowsTheOwnerItWasTakenFrom) {
    testing_support::LogCapture log;
    // The second number is the duration. Different durations for the two owners show whose skill
    // set the countdown.
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<PauseProductionAfterCaptureSkillConfig>(0.0f, 5.0f)});
    _battle.Skins.SetSkills(PlayerType::Second, {Skill<PauseProductionAfterCaptureSkillConfig>(0.0f, 3.0f)});
    Play();
    auto& pause = Behaviour<PauseProductionAfterCaptureBehaviour>(ESkillType::PauseProductionAfterCapture);
    Gameplays::Building& building = _battle.At(0);

    // Taken from the player, so the player's 5 s apply, although the second owner has the skill as
    // well.
    building.ChangeOwnerByOccupy(PlayerType::Second);
    EXPECT_EQ(Locks(0), 1);
    _battle.StepSeconds(1.0);
    // Taken back from the second owner, who has the skill too: its 3 s, still one lock.
    building.ChangeOwnerByOccupy(PlayerType::Player);
    EXPECT_EQ(Locks(0), 1);
    // The remaining 4 s of the first pause are replaced and not added to. The building still holds
    // one lock, which has to be released once.
    EXPECT_FLOAT_EQ(*pause.EstimateImpact(building), 3.0f);
    _battle.StepSeconds(2.9);
    EXPECT_EQ(Locks(0), 1);
    _battle.StepSeconds(0.2);
    EXPECT_EQ(Locks(0), 0);

    // The player loses the building again, which starts a fresh pause for the next capture to end
    // early.
    building.ChangeOwnerByOccupy(PlayerType::Third);
    EXPECT_EQ(Locks(0), 1);
    // Taken from the third owner, who has no such skill: the pause ends at once.
    building.ChangeOwnerByOccupy(PlayerType::Second);

    EXPECT_EQ(Locks(0), 0);
    EXPECT_FALSE(pause.EstimateImpact(building).has_value());
    // Locks and unlocks that did not match could still leave the right count, so the log has to be
    // empty too.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TimedSkillsTest, StoppingTheBattleRemovesEveryEffectImpactAndLock) {
    // At 50 s none of the effects can run out during the test, so whatever is gone at the end was
    // removed by the stop.
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<IncreaseProductionAfterDamageSkillConfig>(2.0f, 50.0f),
                                                 Skill<ReduceProductionAfterDamageSkillConfig>(0.5f, 50.0f),
                                                 Skill<PauseProductionAfterCaptureSkillConfig>(0.0f, 50.0f)});
    Play();
    const float normal = SpawnStat(1);
    // The neutral building has to belong to the player first, because the pause comes from the
    // skill of the owner who loses it. The later capture by the third owner then takes the lock.
    _battle.At(3).ChangeOwnerByOccupy(PlayerType::Player);
    Hit(1, 0);
    Hit(0, 1);
    _battle.At(3).ChangeOwnerByOccupy(PlayerType::Third);
    ASSERT_EQ(Locks(3), 1);

    _battle.Stop();

    // One normal value serves all four buildings, as their base stat is the same whoever owns
    // them. Building 2 was never affected and must not change through the removal.
    for (int building : {0, 1, 2, 3}) {
        EXPECT_FLOAT_EQ(SpawnStat(building), normal) << building;
        EXPECT_EQ(Locks(building), 0) << building;
    }
    for (ESkillType type : {ESkillType::IncreaseSelfProductionAfterDamage, ESkillType::ReduceEnemyProductionAfterDamage,
                            ESkillType::PauseProductionAfterCapture}) {
        EXPECT_TRUE(_battle.Resolve<SkillSystem>().FindBehaviour(type)->GetDebugSkillInfo(PlayerType::Player).empty());
    }
    EXPECT_EQ(Behaviour<PauseProductionAfterCaptureBehaviour>(ESkillType::PauseProductionAfterCapture).AffectedCount(),
              0u);
}

TEST_F(TimedSkillsTest, AtATimeScaleOfZeroNoCountdownAdvances) {
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<IncreaseProductionAfterDamageSkillConfig>(2.0f, 5.0f),
                                                 Skill<PauseProductionAfterCaptureSkillConfig>(0.0f, 5.0f)});
    Play();
    const float normal = SpawnStat(0);
    Hit(1, 0);
    // Two changes of owner, since the pause starts when the player loses the building. Both kinds
    // of countdown are now running with 5 s left.
    _battle.At(3).ChangeOwnerByOccupy(PlayerType::Player);
    _battle.At(3).ChangeOwnerByOccupy(PlayerType::Second);

    _battle.Battle.Context.Clock().SetTimeScale(0.0f);
    // Twice the duration passes in steps, yet at a scale of zero none of it counts; the full 5 s
    // remain once the scale is back at 1.
    _battle.StepSeconds(10.0);
    EXPECT_FLOAT_EQ(SpawnStat(0), 2.0f * normal);
    EXPECT_EQ(Locks(3), 1);
    _battle.Battle.Context.Clock().SetTimeScale(1.0f);
    _battle.StepSeconds(5.1);

    EXPECT_FLOAT_EQ(SpawnStat(0), normal);
    EXPECT_EQ(Locks(3), 0);
}

TEST_F(TimedSkillsTest, TheIncreaseNamesEachAffectedBuildingWithItsTimeLeft) {
    _battle.Skins.SetSkills(PlayerType::Player, {Skill<IncreaseProductionAfterDamageSkillConfig>(2.0f, 5.0f)});
    Play();
    Hit(1, 0);

    // Taken right after the hit with no time stepped, so the text shows the whole duration of 5 s.
    const std::vector<DebugSkillInfo> lines =
        Behaviour<IncreaseProductionAfterDamageBehaviour>(ESkillType::IncreaseSelfProductionAfterDamage)
            .GetDebugSkillInfo(PlayerType::Player);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, "b1 (Player) estimate increased 5 s.");
    EXPECT_EQ(lines[0].ObjectName, "b1");
    EXPECT_EQ(lines[0].ButtonText, "Select");
}

// An owner-timed skill that records the ends of its owners' effects.
class OwnerTimedSkill final : public TemporaryPlayerSkillBehaviour<IncreaseProductionAfterDamageSkillConfig> {
public:
    using TemporaryPlayerSkillBehaviour::TemporaryPlayerSkillBehaviour;
    [[nodiscard]] ESkillType SkillType() const override { return ESkillType::IncreaseSelfProductionAfterDamage; }
    // Makes the base class's way to start an effect callable from a test. It returns false when
    // the owner's effect is already running.
    bool Start(PlayerType owner) { return TryAddAffected(owner); }

    std::vector<PlayerType> Ended;

protected:
    // Called when an owner's effect ends, so the list shows who ended and also how often.
    void InternalRemoveAffected(PlayerType owner) override { Ended.push_back(owner); }
};

TEST(TemporaryPlayerSkillBehaviourTest, AnOwnersCountdownIsNotRestartedAndStandsStillAtATimeScaleOfZero) {
    platform::Clock clock;
    OwnerTimedSkill skill(clock);
    const auto config = Skill<IncreaseProductionAfterDamageSkillConfig>(1.0f, 2.0f);
    // The skill has to be applied to the owner first, because the 2 s duration comes from the
    // applied config.
    ASSERT_TRUE(skill.TryApply(*config, PlayerType::Second, 0));
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The clock moves before the tick, which takes no time argument and works from the
            // clock.
            clock.Advance(0.1);
            skill.Tick();
        }
    };

    EXPECT_TRUE(skill.Start(PlayerType::Second));
    frames(10);
    // Refused after 1 s of 2 s. This differs from the production effects on buildings, where a new
    // hit starts the time again.
    EXPECT_FALSE(skill.Start(PlayerType::Second));
    clock.SetTimeScale(0.0f);
    frames(50);
    // Still 1 s after 50 frames at a scale of zero, and the refused start has not set it back to 2
    // s. The tolerance covers the rounding of repeated 0.1 s steps.
    EXPECT_NEAR(*skill.EstimateOf(PlayerType::Second), 1.0f, 1e-4f);
    clock.SetTimeScale(1.0f);
    // 1.1 s is enough for the 1 s that is left but would not be for a restarted 2 s, so the end
    // recorded below also proves that the refused start changed nothing.
    frames(11);

    EXPECT_EQ(skill.Ended, std::vector<PlayerType>{PlayerType::Second});
    EXPECT_FALSE(skill.EstimateOf(PlayerType::Second).has_value());
}

}  // namespace
}  // namespace brevok::Skills
