/*
 * Drives the bots' leader ability logics with the clock and building events of a test battle, and
 * checks when each one asks for its ability. A fake timer starts the cooldowns and a fake service
 * records the requests, whether it accepts them or not. A logic gets its owner and delay range
 * from SetLevelInfo and then waits for a cooldown start. After the cooldown and the delay the
 * shield asks by itself, while the event logics become armed and ask from within a matching send
 * or attack. The ability and the level info are therefore set before the timer is started.
 */
#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/support/FighterBattle.h"
#include "bots/abilities/BotBerserkerLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotFreezeLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotInvincibilityLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotSabotageLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotShieldLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotSpeedBoostLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/LeaderAbilityFakes.h"
#include "bots/random/BotsRandom.h"

namespace {

using app::ESkillType;
using app::PlayerType;
using bots_testing::FakeAbilityCooldownTimer;
using bots_testing::FakeLeaderAbilityService;
using brevok::Bots::BaseBotLeaderAbilityUsageLogicProvider;
using brevok::Bots::BotsRandom;
using brevok::Gameplays::Building;
using brevok::Gameplays::BuildingsEventsBus;
using brevok::Gameplays::Fighter;

constexpr double Frame = 1.0 / 60.0;
constexpr PlayerType Bot = PlayerType::Second;

// Buildings: 0 and 1 the bot's (12 and 13 fighters), 2 neutral, 3 the player's, 4 another bot's.
class BotLeaderAbilityUsageLogicTest : public ::testing::Test {
protected:
    // The order of this list gives the indices that At, Send and Attack use, so adding a building
    // anywhere but at the end shifts the tests' numbers.
    void SetUp() override {
        _battle.Play({{Bot, 12},
                      {Bot, 13},
                      {PlayerType::Neutral, 5},
                      {PlayerType::Player, 10},
                      {PlayerType::Third, 10}});
    }

    double Now() { return _battle.Context.Clock().Time(); }
    void StepSeconds(double seconds) { _battle.Context.Test().StepSeconds(seconds, Frame); }
    Building& At(int index) { return *_battle.Level->CurrentBuildings()[static_cast<std::size_t>(index)]; }
    // The bus comes from the battle's own context, so what a test raises reaches the logics that
    // Make connected to the same bus.
    BuildingsEventsBus& Bus() { return _battle.Context.Resolve<BuildingsEventsBus>(); }

    template <class Logic>
    std::unique_ptr<Logic> Make() {
        // The constructor decides which arguments are passed: a logic that can take the bus gets
        // it, one like the shield's gets three. The test has to be if constexpr, since the branch
        // not taken would not compile for that type.
        if constexpr (std::is_constructible_v<Logic, FakeLeaderAbilityService&, FakeAbilityCooldownTimer&,
                                              BotsRandom&, BuildingsEventsBus&>) {
            return std::make_unique<Logic>(_service, _timer, _random, Bus());
        } else {
            return std::make_unique<Logic>(_service, _timer, _random);
        }
    }
    // A logic of the bot's ability, set up and armed (its cooldown is over).
    template <class Logic>
    std::unique_ptr<Logic> MakeReady() {
        auto logic = Make<Logic>();
        // Asking the logic for its skill lets one helper serve all types. The service has to know
        // the ability before the level info and the cooldown start arrive.
        _service.SetAbility(Bot, logic->SkillType());
        // A delay range of 0 to 0 leaves no random wait, so the logic is armed as soon as its
        // cooldown is over.
        logic->SetLevelInfo(Bot, {0.0f, 0.0f});
        _timer.Start(Bot, 0.0);
        // One step lets the logic see that the cooldown of 0 has run out.
        _battle.Context.Step(1, Frame);
        // An ASSERT cannot be used in a function that returns a value, so a logic that is not
        // armed is reported here and the test goes on.
        EXPECT_TRUE(logic->IsReadyForEventTriggers());
        return logic;
    }

    void Send(int source, int target, int amount = 5) {
        // The handlers run inside this call, so a test can check the requests right after it
        // without a step.
        Bus().InvokeFighterSent(At(source), At(target), amount);
    }
    void Attack(int target, PlayerType attacker) {
        // The fighter and its one-point path live only until this function returns, which is
        // enough for handlers that use them during the call.
        Fighter fighter(0.2f);
        const glm::vec2 point{0.0f, 0.0f};
        fighter.Initialize(attacker, 1, &At(target), std::span<const glm::vec2>(&point, 1), nullptr);
        Bus().InvokeBuildingUnderAttack(At(target), fighter);
    }

    // The battle is declared first because the timer and the service read its clock through Now.
    // Members are destroyed in reverse order, so it also outlives them.
    battle_testing::FighterBattle _battle;
    FakeAbilityCooldownTimer _timer{[this] { return Now(); }};
    // The service holds on to the timer, so it must stay declared after it.
    FakeLeaderAbilityService _service{[this] { return Now(); }, _timer};
    BotsRandom _random{5};
};

TEST_F(BotLeaderAbilityUsageLogicTest, AShieldAsksOnceTheCooldownLeftAndADelayDrawnInTheRangeHavePassed) {
    for (const std::uint32_t seed : {1u, 7u, 42u, 90210u}) {
        SCOPED_TRACE(seed);
        // Each seed gets its own timer and service, so requests and handlers of one round cannot
        // reach the next.
        FakeAbilityCooldownTimer timer{[this] { return Now(); }};
        FakeLeaderAbilityService service{[this] { return Now(); }, timer};
        service.SetAbility(Bot, ESkillType::LeaderShield);
        BotsRandom random(seed);
        // A second generator with the same seed repeats the logic's first draw, which gives the
        // exact delay to expect without reading it from the logic.
        BotsRandom sameDraws(seed);
        brevok::Bots::BotShieldLeaderAbilityUsageLogicProvider logic(service, timer, random);
        // The level change comes first; the battle's start then starts the cooldown.
        logic.SetLevelInfo(Bot, {1.0f, 3.0f});
        // The battle's clock runs on from seed to seed, so times are measured from here and not
        // from zero.
        const double start = Now();
        timer.Start(Bot, 10.0);

        // The longest wait is 10 + 3 = 13 s; 14 s covers it and leaves time for a wrong second
        // request to show.
        StepSeconds(14.0);

        ASSERT_EQ(service.Requests.size(), 1u);
        const double after = service.Requests[0].Time - start;
        EXPECT_GE(after, 11.0);
        // A request can only be made on a step, so it may come up to a frame after the drawn
        // moment.
        EXPECT_LE(after, 13.0 + Frame);
        // This ties the request to the draw itself: any delay from 1 to 3 would pass the two range
        // checks. The tolerance is a frame and a half.
        EXPECT_NEAR(after, 10.0 + sameDraws.NextFloat(glm::vec2{1.0f, 3.0f}), Frame * 1.5);
        EXPECT_EQ(service.Requests[0].Owner, Bot);
        EXPECT_EQ(service.Requests[0].Skill, ESkillType::LeaderShield);
    }
}

TEST_F(BotLeaderAbilityUsageLogicTest, ARefusedImmediateRequestIsNotRetriedBeforeTheNextCooldownStart) {
    auto logic = Make<brevok::Bots::BotShieldLeaderAbilityUsageLogicProvider>();
    _service.SetAbility(Bot, ESkillType::LeaderShield);
    // The fake still records a request it refuses, so the attempts can be counted.
    _service.Accepts = false;
    // With both ends at 1 the delay is always 1 s, so the request is due about 3 s after the
    // cooldown starts.
    logic->SetLevelInfo(Bot, {1.0f, 1.0f});
    _timer.Start(Bot, 2.0);

    // The request is due at about 3 s; the other 27 s would show a retry.
    StepSeconds(30.0);
    ASSERT_EQ(_service.Requests.size(), 1u);
    // A refusal does not disarm the logic, yet being armed alone does not make it ask again. A new
    // cooldown start is needed for that.
    EXPECT_TRUE(logic->IsReadyForEventTriggers());

    _timer.Start(Bot, 2.0);
    StepSeconds(4.0);
    EXPECT_EQ(_service.Requests.size(), 2u);
}

struct TriggerCase {
    const char* Name;
    ESkillType Skill;
    // A send from Source to Target, or (Source < 0) an attack on Target by Attacker.
    int Source;
    int Target;
    // Used for attacks only; the rows that send carry Bot here with no effect.
    PlayerType Attacker;
    bool Asks;
};

TEST_F(BotLeaderAbilityUsageLogicTest, AnArmedEventLogicAsksAtItsOwnTriggerOnly) {
    // The rows pair each logic with its own trigger and with near misses: a send between own
    // buildings, a send by others, and the event that belongs to another logic.
    const TriggerCase cases[] = {
        {"berserker, own to own", ESkillType::LeaderBerserker, 0, 1, Bot, false},
        {"berserker, own to neutral", ESkillType::LeaderBerserker, 0, 2, Bot, true},
        {"berserker, own to the player", ESkillType::LeaderBerserker, 1, 3, Bot, true},
        {"berserker, others' send", ESkillType::LeaderBerserker, 3, 4, Bot, false},
        {"berserker, attacked", ESkillType::LeaderBerserker, -1, 0, PlayerType::Player, false},
        {"speed-up, own to another bot", ESkillType::LeaderSpeedup, 0, 4, Bot, true},
        {"speed-up, the player to the bot", ESkillType::LeaderSpeedup, 3, 0, Bot, false},
        {"sabotage, own to neutral", ESkillType::LeaderSabotage, 0, 2, Bot, true},
        {"freeze, attacked by the player", ESkillType::LeaderFreeze, -1, 0, PlayerType::Player, true},
        {"freeze, own fighters on own building", ESkillType::LeaderFreeze, -1, 1, Bot, false},
        {"freeze, the bot attacks the player", ESkillType::LeaderFreeze, -1, 3, Bot, false},
        {"freeze, own to the player", ESkillType::LeaderFreeze, 0, 3, Bot, false},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        _service.Requests.clear();
        // The logic lives for one round, so the one armed for an earlier row cannot answer a later
        // row's event.
        std::unique_ptr<BaseBotLeaderAbilityUsageLogicProvider> logic;
        switch (c.Skill) {
            case ESkillType::LeaderBerserker:
                logic = MakeReady<brevok::Bots::BotBerserkerLeaderAbilityUsageLogicProvider>();
                break;
            case ESkillType::LeaderSpeedup:
                logic = MakeReady<brevok::Bots::BotSpeedBoostLeaderAbilityUsageLogicProvider>();
                break;
            case ESkillType::LeaderSabotage:
                logic = MakeReady<brevok::Bots::BotSabotageLeaderAbilityUsageLogicProvider>();
                break;
            // Freeze is the only skill of the table not named above; a row with a new skill needs
            // its own case or it would be tested as freeze.
            default:
                logic = MakeReady<brevok::Bots::BotFreezeLeaderAbilityUsageLogicProvider>();
                break;
        }

        if (c.Source >= 0) {
            Send(c.Source, c.Target);
        } else {
            Attack(c.Target, c.Attacker);
        }

        // No step runs between the event and this check, so the request has to come from the event
        // handler.
        EXPECT_EQ(_service.Requests.size(), c.Asks ? 1u : 0u);
    }
}

TEST_F(BotLeaderAbilityUsageLogicTest, ABerserkerWaitsThroughReinforcingSendsAndAsksOnceAtTheFirstAttack) {
    auto logic = MakeReady<brevok::Bots::BotBerserkerLeaderAbilityUsageLogicProvider>();
    // Both sends stay between the bot's own buildings. The wait and the third send after them show
    // that neither time nor repetition makes it ask.
    Send(0, 1);
    Send(1, 0);
    StepSeconds(3.0);
    Send(0, 1);
    EXPECT_TRUE(_service.Requests.empty());

    Send(0, 2);
    // This send would be a trigger too, but the accepted request just before it has disarmed the
    // logic.
    Send(1, 3);

    ASSERT_EQ(_service.Requests.size(), 1u);
    EXPECT_EQ(_service.Requests[0].Skill, ESkillType::LeaderBerserker);
    EXPECT_FALSE(logic->IsReadyForEventTriggers());
}

TEST_F(BotLeaderAbilityUsageLogicTest,
       AnInvincibilityAsksWhenTheAttackedBuildingHoldsNoMoreThanTheFightersSent) {
    struct Case {
        int Target;
        bool Asks;
    };
    // The limit tested below depends on these exact numbers, so the test stops here if the
    // buildings hold anything else.
    ASSERT_EQ(At(0).CurrentPopulation(), 12);
    ASSERT_EQ(At(1).CurrentPopulation(), 13);
    // The incoming sum is 12 in both rounds. Building 0 holds 12, and 12 <= 12 asks; building 1
    // holds 13, one too many. The pair fixes the comparison at its edge.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(At(c.Target).CurrentPopulation());
        _service.Requests.clear();
        auto logic = MakeReady<brevok::Bots::BotInvincibilityLeaderAbilityUsageLogicProvider>();
        // Every send towards the bot counts, its own too; sends elsewhere do not.
        Send(3, 0, 5);
        Send(1, 0, 7);
        Send(0, 3, 20);
        // 5 + 7 = 12: the 20 sent to the player's building are left out, and the sum is the same
        // for both targets because it covers all of the bot's buildings together.
        ASSERT_EQ(logic->IncomingFightersSum(), 12);

        Attack(c.Target, PlayerType::Player);

        EXPECT_EQ(_service.Requests.size(), c.Asks ? 1u : 0u);
        if (c.Asks) {
            // Asking also clears the sum, so fighters already answered do not count towards the
            // next request.
            EXPECT_EQ(logic->IncomingFightersSum(), 0);
        }
    }
}

TEST_F(BotLeaderAbilityUsageLogicTest, AnInvincibilitySumRestartsAtASendItCannotActOn) {
    auto logic = MakeReady<brevok::Bots::BotInvincibilityLeaderAbilityUsageLogicProvider>();
    // 12 is exactly enough for building 0, so without the reset the attack below would make it
    // ask.
    Send(3, 0, 12);
    _service.CanRequest = false;
    // The service cannot take a request at this moment, so this send clears the 12 collected so
    // far and its own fighter is not added either.
    Send(3, 1, 1);
    // Requests are allowed again before the attack, so the silence below can only come from the
    // cleared sum.
    _service.CanRequest = true;

    Attack(0, PlayerType::Player);

    EXPECT_EQ(logic->IncomingFightersSum(), 0);
    EXPECT_TRUE(_service.Requests.empty());
}

TEST_F(BotLeaderAbilityUsageLogicTest, OnlyAnAcceptedRequestOfItsOwnOwnerAndSkillDisarmsIt) {
    struct Case {
        PlayerType Owner;
        ESkillType Skill;
        bool Disarms;
    };
    // Each of the first three rows has one part wrong, the owner or the skill; the last has both
    // right and is the one that disarms.
    const Case cases[] = {{PlayerType::Third, ESkillType::LeaderBerserker, false},
                          {PlayerType::Player, ESkillType::LeaderBerserker, false},
                          {Bot, ESkillType::LeaderFreeze, false},
                          {Bot, ESkillType::LeaderBerserker, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Owner));
        _service.Requests.clear();
        auto logic = MakeReady<brevok::Bots::BotBerserkerLeaderAbilityUsageLogicProvider>();

        // The event is raised by hand and adds nothing to Requests, so the count below is only
        // what the logic asks for at the send.
        _service.AbilityRequested.Invoke(c.Owner, c.Skill);
        Send(0, 2);

        EXPECT_EQ(_service.Requests.size(), c.Disarms ? 0u : 1u);
    }
}

TEST_F(BotLeaderAbilityUsageLogicTest, StopCancelsTheWaitAndEveryTrigger) {
    auto shield = Make<brevok::Bots::BotShieldLeaderAbilityUsageLogicProvider>();
    // The shield belongs to another bot, so the two logics run on separate cooldowns: one is still
    // waiting when stopped, the other is armed.
    _service.SetAbility(PlayerType::Third, ESkillType::LeaderShield);
    shield->SetLevelInfo(PlayerType::Third, {1.0f, 1.0f});
    _timer.Start(PlayerType::Third, 10.0);
    auto berserker = MakeReady<brevok::Bots::BotBerserkerLeaderAbilityUsageLogicProvider>();
    StepSeconds(5.0);

    shield->Stop();
    berserker->Stop();
    // The shield would have asked at 10 + 1 = 11 s. These steps bring the time to 15 s, past that
    // moment.
    StepSeconds(10.0);
    // New cooldown starts must not wake a stopped logic: 3 s would be enough for the shield's 1 s
    // delay, and the send would trigger an armed berserker.
    _timer.Start(PlayerType::Third, 0.0);
    _timer.Start(Bot, 0.0);
    StepSeconds(3.0);
    Send(0, 2);

    EXPECT_FALSE(berserker->IsReadyForEventTriggers());
    EXPECT_TRUE(_service.Requests.empty());
}

// Run under the sanitizers: a handler left behind by a destroyed logic would be a use after free.
TEST_F(BotLeaderAbilityUsageLogicTest, ADestroyedLogicLeavesNoHandlerBehind) {
    auto shield = Make<brevok::Bots::BotShieldLeaderAbilityUsageLogicProvider>();
    _service.SetAbility(PlayerType::Third, ESkillType::LeaderShield);
    shield->SetLevelInfo(PlayerType::Third, {1.0f, 1.0f});
    _timer.Start(PlayerType::Third, 2.0);
    auto freeze = MakeReady<brevok::Bots::BotFreezeLeaderAbilityUsageLogicProvider>();
    // The three logics are destroyed in different states: the shield in its wait, the freeze
    // armed, and this one set up but with no cooldown started.
    auto invincibility = Make<brevok::Bots::BotInvincibilityLeaderAbilityUsageLogicProvider>();
    invincibility->SetLevelInfo(PlayerType::Fourth, {0.0f, 0.0f});

    shield.reset();
    freeze.reset();
    invincibility.reset();
    // The shield's request was due at 2 + 1 = 3 s, so a wait left scheduled would fire during
    // these steps.
    StepSeconds(5.0);
    // From here each source the logics listened to is raised once more: cooldown starts, a send,
    // an attack and an accepted request, followed by time for anything delayed.
    _timer.Start(Bot, 0.0);
    _timer.Start(PlayerType::Third, 0.0);
    Send(3, 0);
    Attack(0, PlayerType::Player);
    _service.AbilityRequested.Invoke(Bot, ESkillType::LeaderFreeze);
    StepSeconds(1.0);

    EXPECT_TRUE(_service.Requests.empty());
}

}  // namespace
