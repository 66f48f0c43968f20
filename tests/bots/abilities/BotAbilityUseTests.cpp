// The bots' leader-ability logics as the bot set-up makes and drives them.
#include <memory>

#include <gtest/gtest.h>

#include "bots/abilities/LeaderAbilityFakes.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "bots/support/BotsSetupBattle.h"

namespace {

using app::ESkillType;
using app::PlayerType;
using bots_testing::BotsSetupBattle;
using brevok::Bots::BotsInitializator;

constexpr double Frame = 1.0 / 60.0;

class BotAbilityUseTest : public ::testing::Test {
protected:
    // Binds the two fakes into the battle's container, so the bots talk to them instead of a real
    // ability service. Second is the one owner given an ability, which is what sets the two bots
    // of Play apart.
    void SetUp() override {
        _battle = std::make_unique<BotsSetupBattle>(
            brevok::Bots::BotSearchTiming{}, [this](platform::di::Container& container) {
                container.BindInstance<brevok::Bots::IBotLeaderAbilityService>(_service);
                container.BindInstance<brevok::Bots::IBotAbilityCooldownTimer>(_timer);
            });
        _battle->Levels.Stage.MaxCount = 7;
        _battle->Levels.Stage.PresetGroupId = "presets_mixed";
        _battle->Levels.Stage.BehaviourGroupId = "behaviours_mixed";
        _service.SetAbility(PlayerType::Second, ESkillType::LeaderShield);
    }
    // The battle holds references to the fakes, so it is destroyed while they are still alive.
    void TearDown() override { _battle.reset(); }

    void Play() {
        _battle->Play({{PlayerType::Second, 10, 0.0f, 40},
                       {PlayerType::Neutral, 5, 0.0f, 20},
                       {PlayerType::Player, 10, 0.0f, 40},
                       {PlayerType::Third, 10, 0.0f, 40}});
    }
    double Now() { return _battle->Context.Clock().Time(); }
    void StepSeconds(double seconds) { _battle->Context.Test().StepSeconds(seconds, Frame); }
    BotsInitializator& Bots() { return _battle->Context.Resolve<BotsInitializator>(); }

    // The clock lambda looks up _battle when it is called, not here, so the timer may be started
    // only after SetUp has made the battle.
    bots_testing::FakeAbilityCooldownTimer _timer{[this] { return Now(); }};
    bots_testing::FakeLeaderAbilityService _service{[this] { return Now(); }, _timer};
    std::unique_ptr<BotsSetupBattle> _battle;
};

TEST_F(BotAbilityUseTest, OnlyABotWhoseLeaderHasAnAbilityGetsALogic) {
    Play();

    const auto& bots = Bots().ActiveBots();
    // Four owners are on the field, but Neutral and Player get no bot, which leaves Second and
    // Third.
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_NE(bots[0]->AbilityUseLogic(), nullptr);
    EXPECT_EQ(bots[1]->AbilityUseLogic(), nullptr);
}

TEST_F(BotAbilityUseTest, TheLogicWaitsThePresetsDelayGoesOnThroughAPauseAndEndsAtAFullStop) {
    Play();
    // Every shipped preset waits 2 to 6 s after the cooldown.
    double start = Now();
    // A cooldown of zero has already expired, so what remains of the wait is the preset's delay
    // alone. The 7 s step outlasts the longest delay of 6 s.
    _timer.Start(PlayerType::Second, 0.0);
    Bots().StopBots(true);
    StepSeconds(7.0);
    // The accepted request starts the fake's 30 s cooldown, so a second one cannot fall within
    // these 7 s.
    ASSERT_EQ(_service.Requests.size(), 1u);
    EXPECT_GE(_service.Requests[0].Time - start, 2.0);
    EXPECT_LE(_service.Requests[0].Time - start, 6.0 + Frame);

    Bots().StopBots(false);
    // Overrides the 30 s cooldown with an expired one. Without it, the missing request could be
    // put down to the cooldown rather than to the stop.
    _timer.Start(PlayerType::Second, 0.0);
    StepSeconds(7.0);
    EXPECT_EQ(_service.Requests.size(), 1u);

    // The next level sets the logic up again.
    Play();
    _timer.Start(PlayerType::Second, 0.0);
    StepSeconds(7.0);
    EXPECT_EQ(_service.Requests.size(), 2u);
}

}  // namespace
