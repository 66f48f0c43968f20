/*
 * Follows a leader ability through its whole lifecycle in a full test battle: request, activation
 * delay, activation, duration, then cooldown. Most tests give owners a berserker, start the
 * battle, make requests through the service and step time, then compare the recorded events,
 * sounds, timers and running effect. Abilities have to be set before the battle starts, because
 * the start is what applies the skills and begins the first cooldowns. Other tests cut the
 * lifecycle short by a refusal, an elimination, a stop or a restart and check what is left behind.
 */
#include "abilities/leader/LeaderAbilityService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/ILeaderAbilityBehaviour.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/stats/StatsController.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::AbilitiesBattle;
using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;
using battle_testing::SceneBuilding;

constexpr int BerserkerKind = static_cast<int>(ESkillType::LeaderBerserker);

// Third owns no building here, and the tests refer to owners, not to positions on the map.
const std::vector<SceneBuilding> Map{
    {PlayerType::Player, 10}, {PlayerType::Second, 10}, {PlayerType::Neutral, 5}};

// A berserker of 2x for 5 s, cooldown 20 s, ready at once, with the given activation delays.
std::shared_ptr<const LeaderBerserkerSkillConfig> Berserker(float playerDelay = 0.0f, float botDelay = 0.0f,
                                                            float preload = 1.0f) {
    return Ability<LeaderBerserkerSkillConfig>(2.0f, 5.0f, 20.0f, preload, playerDelay, botDelay);
}

// A leader ability of a kind that no behaviour carries out.
class UnboundAbilityConfig final : public AbilityConfig {
public:
    using AbilityConfig::AbilityConfig;
    // The refusal case requests this same value, so the request matches the owner's ability and
    // fails for want of a behaviour, not for a mismatch.
    static constexpr auto Kind = static_cast<ESkillType>(1099);
    [[nodiscard]] ESkillType SkillType() const override { return Kind; }
    [[nodiscard]] float GetDuration(int level) const override { return GetStat2(level); }
};

// True while either timer is running; a finished timer that is still stored does not lock the
// owner.
bool Locked(AbilitiesBattle& battle, PlayerType owner) {
    return battle.Cooldowns().HasTimer(owner, true) || battle.Durations().HasTimer(owner, true);
}

class LeaderAbilityServiceTest : public ::testing::Test {
protected:
    LeaderAbilityServiceTest() {
        // Subscribed before any battle starts, so an event raised during the start would be
        // recorded as well.
        _battle->Service().AbilityRequested.Subscribe(
            [this](PlayerType owner, ESkillType) { _events.push_back("requested " + Name(owner)); });
        _battle->Service().AbilityActivated.Subscribe(
            [this](PlayerType owner, ESkillType) { _events.push_back("activated " + Name(owner)); });
    }
    // Everyone but the player is logged as "bot", so the log cannot tell two bots apart.
    static std::string Name(PlayerType owner) { return owner == PlayerType::Player ? "player" : "bot"; }

    void Play() { _battle->Battle.Play(Map); }
    LeaderAbilityService& Service() { return _battle->Service(); }
    // The kind must have a behaviour, since the lookup result is dereferenced unchecked; a
    // behaviour that is not a leader one makes the cast throw std::bad_cast.
    ILeaderAbilityBehaviour& Behaviour(ESkillType type) {
        return dynamic_cast<ILeaderAbilityBehaviour&>(
            *_battle->Resolve<Skills::SkillSystem>().FindBehaviour(type));
    }
    // Looks at the effect itself rather than at the duration timer, as the two can end at
    // different moments.
    bool BerserkerRuns(PlayerType owner) {
        return _battle->Resolve<Gameplays::StatsController>().FindTimedEffect(owner, BerserkerKind) !=
               nullptr;
    }

    std::unique_ptr<AbilitiesBattle> _battle = std::make_unique<AbilitiesBattle>();
    std::vector<std::string> _events;
};

TEST_F(LeaderAbilityServiceTest, RequestsAreRefusedForEachReasonInTurn) {
    struct Case {
        const char* name;
        std::function<void(AbilitiesBattle&)> arrange;
        ESkillType requested;
    };
    const Case cases[] = {
        {"no battle yet", [](AbilitiesBattle&) {}, ESkillType::LeaderBerserker},
        {"battle stopped",
         [](AbilitiesBattle& battle) {
             battle.Battle.Play(Map);
             battle.Stop();
         },
         ESkillType::LeaderBerserker},
        {"lifecycle running",
         [](AbilitiesBattle& battle) {
             battle.Skins.SetAbility(PlayerType::Player, Berserker(3.0f));
             battle.Battle.Play(Map);
             // The 3 s delay holds this first request in its waiting stage, so the next one meets
             // a running lifecycle. A failed ASSERT here leaves just the lambda, and the checks of
             // the case still run.
             ASSERT_TRUE(battle.Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));
         },
         ESkillType::LeaderBerserker},
        {"cooldown running",
         [](AbilitiesBattle& battle) {
             // A preload of 0.5 leaves 10 of the 20 s to wait when the battle starts.
             battle.Skins.SetAbility(PlayerType::Player, Berserker(0.0f, 0.0f, 0.5f));
             battle.Battle.Play(Map);
         },
         ESkillType::LeaderBerserker},
        {"another ability", [](AbilitiesBattle& battle) { battle.Battle.Play(Map); },
         ESkillType::LeaderSpeedup},
        {"no behaviour of the kind",
         [](AbilitiesBattle& battle) {
             battle.Skins.SetAbility(PlayerType::Player, Ability<UnboundAbilityConfig>(0.5f, 5.0f));
             battle.Battle.Play(Map);
         },
         UnboundAbilityConfig::Kind},
        {"skill not applied",
         [](AbilitiesBattle& battle) {
             // The start finds no ability to apply. Giving the skin afterwards makes it visible to
             // the source but does not arm the skill, so the request is still refused.
             battle.Skins.Remove(PlayerType::Player);
             battle.Battle.Play(Map);
             battle.Skins.SetAbility(PlayerType::Player, Berserker());
         },
         ESkillType::LeaderBerserker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh battle for each case keeps one refusal from hiding another. The ready berserker
        // is the default that arrange may replace.
        AbilitiesBattle battle;
        battle.Skins.SetAbility(PlayerType::Player, Berserker());
        c.arrange(battle);
        // The query and the request have to agree, and asking first must not change the answer.
        EXPECT_FALSE(battle.Service().CanRequestAbility(PlayerType::Player, c.requested));
        EXPECT_FALSE(battle.Service().TryRequestAbility(PlayerType::Player, c.requested));
    }
    // And the same battle with nothing in the way.
    _battle->Skins.SetAbility(PlayerType::Player, Berserker());
    Play();
    EXPECT_TRUE(Service().HasAbility(PlayerType::Player, ESkillType::LeaderBerserker));
    EXPECT_TRUE(Service().CanRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));
}

TEST_F(LeaderAbilityServiceTest, TheStartGivesThePlayerAndTheStagesBotsTheirFirstCooldowns) {
    _battle->Skins.SetAbility(PlayerType::Player, Berserker(0.0f, 0.0f, 0.5f));
    _battle->Skins.SetAbility(PlayerType::Second, Berserker(0.0f, 0.0f, 1.0f));
    _battle->Skins.SetAbility(PlayerType::Third, Berserker(0.0f, 0.0f, 1.0f));
    // Third has an ability as well but is not listed among the bots, so the start gives it no
    // timer.
    _battle->Bots.Owners = {PlayerType::Second};
    Play();

    TimerProgressModel progress;
    ASSERT_TRUE(_battle->Cooldowns().TryGetTimerProgress(PlayerType::Player, progress));
    EXPECT_FLOAT_EQ(progress.Progress, 0.5f);
    // With a full preload the timer is stored but already finished; passing false finds it, and
    // the owner may ask at once.
    EXPECT_TRUE(_battle->Cooldowns().HasTimer(PlayerType::Second, false));
    EXPECT_FALSE(_battle->Cooldowns().HasTimer(PlayerType::Third, false));
    EXPECT_TRUE(Service().CanRequestAbility(PlayerType::Second, ESkillType::LeaderBerserker));
    EXPECT_FALSE(Service().CanRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));

    // Just past the 10 s left of the player's 20 s cooldown.
    _battle->StepSeconds(10.1);
    EXPECT_TRUE(Service().CanRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));
}

TEST_F(LeaderAbilityServiceTest, AtOnceTheRequestComesFirstThenTheActivationThenTheRequestSound) {
    _battle->Skins.SetAbility(PlayerType::Player, Berserker());
    _battle->Skins.SetAbility(PlayerType::Second, Berserker());
    Play();
    // Drops what the start of the battle played, so the list below holds the sounds of the two
    // requests alone.
    _battle->TakeSounds();

    ASSERT_TRUE(Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));
    ASSERT_TRUE(Service().TryRequestAbility(PlayerType::Second, ESkillType::LeaderBerserker));

    // With no delay the activation happens inside TryRequestAbility, so each owner's pair is
    // complete before the next request begins.
    EXPECT_EQ(_events, (std::vector<std::string>{"requested player", "activated player", "requested bot",
                                                 "activated bot"}));
    // For each owner the ability's own sound precedes the request sound, because the immediate
    // activation runs before the request sound is played. The request sound differs between player
    // and bot.
    EXPECT_EQ(_battle->TakeSounds(), (std::vector<std::string>{"ability_berserk", "ability_activation",
                                                               "ability_berserk", "EnemyActivation"}));
    // The bot's request is left out of this count.
    EXPECT_EQ(Service().PlayerLeaderAbilityUsedCount(), 1);
}

TEST_F(LeaderAbilityServiceTest, ThePlayerAndABotWaitTheirOwnActivationDelays) {
    // The first delay is the player's and the second the bot's. Both owners get the same config,
    // so the role alone decides which of the two applies.
    _battle->Skins.SetAbility(PlayerType::Player, Berserker(1.0f, 3.0f));
    _battle->Skins.SetAbility(PlayerType::Second, Berserker(1.0f, 3.0f));
    Play();
    Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker);
    Service().TryRequestAbility(PlayerType::Second, ESkillType::LeaderBerserker);

    _battle->StepSeconds(1.1);
    EXPECT_EQ(_events, (std::vector<std::string>{"requested player", "requested bot", "activated player"}));
    // 1.1 + 2.0 = 3.1 s in total, just past the bot's 3 s.
    _battle->StepSeconds(2.0);

    EXPECT_EQ(_events.back(), "activated bot");
    EXPECT_TRUE(BerserkerRuns(PlayerType::Second));
}

TEST_F(LeaderAbilityServiceTest, ALifecycleRunsTheDurationThenAFullCooldown) {
    _battle->Skins.SetAbility(PlayerType::Player, Berserker());
    Play();
    Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker);
    EXPECT_TRUE(_battle->Durations().HasTimer(PlayerType::Player, true));

    // Steps just past the 5 s duration; the cooldown starts at its end.
    _battle->StepSeconds(5.1);
    EXPECT_FALSE(BerserkerRuns(PlayerType::Player));
    EXPECT_FALSE(_battle->Durations().HasTimer(PlayerType::Player, true));
    TimerProgressModel cooldown;
    ASSERT_TRUE(_battle->Cooldowns().TryGetTimerProgress(PlayerType::Player, cooldown));
    // About 0.1 s of the cooldown has gone by, leaving roughly 19.9 s. The tolerance of 0.2 also
    // absorbs the size of a step.
    EXPECT_NEAR(cooldown.TimeLeft, 20.0f, 0.2f);
    _battle->StepSeconds(20.0);

    EXPECT_TRUE(Service().CanRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));
}

TEST_F(LeaderAbilityServiceTest, ARefusedActivationStartsNoCooldownAndTheNextRequestIsAcceptedAtOnce) {
    _battle->Skins.SetAbility(PlayerType::Player, Berserker());
    Play();
    // The effect already runs, so the service's activation is refused.
    ASSERT_TRUE(Behaviour(ESkillType::LeaderBerserker).TryActivate(PlayerType::Player, {}));
    _battle->TakeSounds();

    // The request is accepted even though the activation it leads to is refused: the return value
    // speaks for the request alone.
    EXPECT_TRUE(Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));

    EXPECT_EQ(_events, (std::vector<std::string>{"requested player"}));
    EXPECT_EQ(_battle->TakeSounds(), (std::vector<std::string>{"ability_activation"}));
    // Uses are counted when requested, so the refused activation still counts.
    EXPECT_EQ(Service().PlayerLeaderAbilityUsedCount(), 1);
    // The first cooldown was fully preloaded and nothing started another timer, so the owner is
    // free at once.
    EXPECT_FALSE(Locked(*_battle, PlayerType::Player));
    EXPECT_TRUE(Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));
}

TEST_F(LeaderAbilityServiceTest, AnOwnerEliminatedWhileActiveKeepsNoEffectNoTimerAndGetsNoCooldown) {
    _battle->Skins.SetAbility(PlayerType::Second, Berserker());
    _battle->Bots.Owners = {PlayerType::Second};
    Play();
    Service().TryRequestAbility(PlayerType::Second, ESkillType::LeaderBerserker);
    ASSERT_TRUE(BerserkerRuns(PlayerType::Second));

    // Raises the elimination event directly, without having to capture the bot's building.
    _battle->Resolve<Gameplays::ForcesBalance>().PlayerDied.Invoke(PlayerType::Second);
    // Passing false shows that the timers are removed, not merely finished.
    EXPECT_FALSE(_battle->Durations().HasTimer(PlayerType::Second, false));
    EXPECT_FALSE(_battle->Cooldowns().HasTimer(PlayerType::Second, false));
    // The timers go within the event, but the effect is checked after one step, when the cancelled
    // lifecycle has had a chance to end it.
    _battle->Battle.Context.Step();
    EXPECT_FALSE(BerserkerRuns(PlayerType::Second));
    // Goes past the 5 s the ability would have lasted, where a normal end would have started a
    // cooldown.
    _battle->StepSeconds(6.0);

    EXPECT_FALSE(_battle->Cooldowns().HasTimer(PlayerType::Second, false));
}

TEST_F(LeaderAbilityServiceTest, ALifecycleEndingAfterARestartChangesNothingOfTheNewBattle) {
    _battle->Skins.SetAbility(PlayerType::Player, Berserker(0.0f, 0.0f, 1.0f));
    Play();
    Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker);
    _battle->StepSeconds(1.0);
    _battle->Stop();
    // No step separates the stop from the new start, so the old lifecycle has not yet reacted to
    // its cancel when the new battle begins.
    Play();
    int cooldownsStarted = 0;
    // Subscribed after the start, so the battle's first cooldown is not counted.
    _battle->Cooldowns().TimerStarted.Subscribe([&](PlayerType) { ++cooldownsStarted; });
    ASSERT_TRUE(Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker));

    // The old lifecycle hears its cancel now; the new one runs its 5 s.
    _battle->StepSeconds(4.5);
    // The old lifecycle began 1 s before the restart and would have ended 4 s into this battle. At
    // 4.5 s the new timer and effect still run, so the old one neither cleared them nor started a
    // cooldown.
    EXPECT_TRUE(_battle->Durations().HasTimer(PlayerType::Player, true));
    EXPECT_TRUE(BerserkerRuns(PlayerType::Player));
    EXPECT_EQ(cooldownsStarted, 0);
    // 4.5 + 0.6 = 5.1 s ends the new lifecycle, which brings the single cooldown.
    _battle->StepSeconds(0.6);

    EXPECT_EQ(cooldownsStarted, 1);
    // One, not two: a new battle counts from zero, whereas a stop alone keeps the count.
    EXPECT_EQ(Service().PlayerLeaderAbilityUsedCount(), 1);
}

TEST_F(LeaderAbilityServiceTest, AStopKeepsTheUseCountAndEndsEveryLifecycleWithoutCooldown) {
    _battle->Skins.SetAbility(PlayerType::Player, Berserker(2.0f));
    Play();
    Service().TryRequestAbility(PlayerType::Player, ESkillType::LeaderBerserker);

    // The request is still in its 2 s delay when the battle stops; the 3 s that follow would have
    // been enough to activate it.
    _battle->Stop();
    _battle->StepSeconds(3.0);

    EXPECT_EQ(_events, (std::vector<std::string>{"requested player"}));
    EXPECT_EQ(Service().PlayerLeaderAbilityUsedCount(), 1);
    // Even the finished first cooldown is gone after the stop.
    EXPECT_FALSE(_battle->Cooldowns().HasTimer(PlayerType::Player, false));
}

// Whichever module the container builds first, a bot that asks the moment its first cooldown
// starts finds its ability armed.
TEST(LeaderAbilityServiceStartTest, SkillsAreAppliedBeforeTheFirstCooldownsStart) {
    for (bool abilitiesFirst : {false, true}) {
        SCOPED_TRACE(abilitiesFirst ? "abilities installed first" : "skills installed first");
        AbilitiesBattle battle(abilitiesFirst);
        battle.Skins.SetAbility(PlayerType::Second, Berserker());
        battle.Bots.Owners = {PlayerType::Second};
        std::vector<bool> answers;
        // The request is made from inside the event, while the battle is still starting. Were the
        // skills applied after the first cooldowns, the answer would be false.
        battle.Cooldowns().TimerStarted.Subscribe([&](PlayerType owner) {
            answers.push_back(battle.Service().TryRequestAbility(owner, ESkillType::LeaderBerserker));
        });

        battle.Battle.Play(Map);

        // A single entry also shows that only one cooldown started: the player has no ability
        // here, and the bot's activation is still within its 5 s.
        EXPECT_EQ(answers, (std::vector<bool>{true}));
    }
}

}  // namespace
}  // namespace brevok::Abilities
