// The leader abilities as the composed game binds them: the shipped skins sheet, the campaign's
// bot leader groups, the skins manager's view and the bots' use of the real service.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "composition/support/ComposedCampaign.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinSystem.h"

namespace project {
namespace {

using app::ESkillType;
using app::PlayerType;
using composition_testing::ComposedCampaign;
using namespace brevok;

// The two signals are raised in the order a battle start needs here, countdown first. A failed
// ASSERT_TRUE only leaves this helper: the failure is recorded, but the calling test runs on.
void StartBattle(platform::di::Container& container) {
    auto& ui = container.Resolve<Gameplays::EventUIDispatcher>();
    ui.RaiseStreamSignal(Gameplays::Signals::UI::CountdownFinished);
    ui.RaiseStreamSignal(Gameplays::Signals::UI::Started);
    ASSERT_TRUE(container.Resolve<Gameplays::GameplayStateController>().IsGameStarted());
}

TEST(LeaderAbilitiesCompositionTest, TheFirstThreeLevelsBotsLeadWithoutAnAbilityAndTheFourthsWithOne) {
    // The levels lie on both sides of the threshold: 2 and 3 expect no ability, 4 and 5 expect
    // one. Each level gets a freshly composed game.
    for (const int absoluteLevel : {2, 3, 4, 5}) {
        ComposedCampaign game(absoluteLevel);
        ASSERT_TRUE(ComposedCampaign::IsLoaded()) << absoluteLevel;
        platform::di::Container& container = game.Container();
        auto& skins = container.Resolve<Skills::ISkillsSkinsSource>();
        const auto& bots = container.Resolve<Bots::BotsInitializator>().ActiveBots();
        // Without this check a level with no bots would pass, since the loop below would have
        // nothing to compare.
        ASSERT_FALSE(bots.empty()) << absoluteLevel;
        for (const auto& bot : bots) {
            const bool hasAbility = skins.GetSkinsDataByPlayer(bot->Owner()).LeaderAbility.Ability != nullptr;
            EXPECT_EQ(hasAbility, absoluteLevel >= 4) << "absolute level " << absoluteLevel;
        }
    }
}

TEST(LeaderAbilitiesCompositionTest, ALevelFourBotUsesItsAbilityWhileTheDefaultLeaderHasNone) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    auto& abilities = container.Resolve<Abilities::LeaderAbilityService>();
    std::vector<PlayerType> requests;
    // Only the owner is recorded, whatever the skill, so the test depends on who asked and not on
    // which ability was used.
    const platform::SubscriptionId subscription = abilities.AbilityRequested.Subscribe(
        [&](PlayerType owner, ESkillType) { requests.push_back(owner); });

    StartBattle(container);
    auto& clock = container.Resolve<Gameplays::BattleClock>();
    // The wait stops at the first request or after 60 seconds of battle. In the second case
    // requests stays empty and the comparison below fails.
    while (requests.empty() && clock.Time() < 60.0) {
        game.Step();
    }
    // The handler writes to the local vector, which is destroyed before game because it was
    // declared later, so the subscription must end while both still exist.
    abilities.AbilityRequested.Unsubscribe(subscription);

    // Comparing the whole vector demands exactly one request, from Second. A further request
    // raised in the same step would fail.
    EXPECT_EQ(requests, std::vector<PlayerType>{PlayerType::Second});
    const Gameplays::BattleSkinLook player =
        container.Resolve<Gameplays::IBattleSkinsSource>().GetSkinLook(PlayerType::Player);
    EXPECT_TRUE(player.HasLeaderSkin);
    EXPECT_FALSE(player.LeaderHasAbility) << "the onboarding camera safe zone needs a leader without one";
    // The count stays at 0 although a bot's request was just seen, so bots' requests must not add
    // to the player's count.
    EXPECT_EQ(abilities.PlayerLeaderAbilityUsedCount(), 0);
}

TEST(LeaderAbilitiesCompositionTest, APlayerWearingTheCaptainUsesTheSpeedUpOnceItsFirstCooldownEnds) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    auto& skinSystem = container.Resolve<Quenby::SkinSystem::SkinSystem>();
    Quenby::SkinSystem::Skin* captain = skinSystem.TryGetSkinById("leader_captain");
    ASSERT_NE(captain, nullptr);
    skinSystem.SelectSkin(*captain, false);
    // The order matters to the check below: the skin is selected first, then the manager selects
    // the player's skins, and only then is the battle look read.
    container.Resolve<Skins::SkinsManager>().SelectPlayerSkins();
    EXPECT_TRUE(
        container.Resolve<Gameplays::IBattleSkinsSource>().GetSkinLook(PlayerType::Player).LeaderHasAbility);

    StartBattle(container);
    auto& abilities = container.Resolve<Abilities::LeaderAbilityService>();
    // This refused attempt must leave no trace in the use count, which is expected to be exactly 1
    // after the later successful request.
    EXPECT_FALSE(abilities.TryRequestAbility(PlayerType::Player, ESkillType::LeaderSpeedup))
        << "the first cooldown runs";
    auto& clock = container.Resolve<Gameplays::BattleClock>();
    // CanRequestAbility is polled so that waiting does not itself request the ability. If 60
    // seconds pass first, the request below fails.
    while (!abilities.CanRequestAbility(PlayerType::Player, ESkillType::LeaderSpeedup) &&
           clock.Time() < 60.0) {
        game.Step();
    }

    EXPECT_TRUE(abilities.TryRequestAbility(PlayerType::Player, ESkillType::LeaderSpeedup));
    EXPECT_EQ(abilities.PlayerLeaderAbilityUsedCount(), 1);
    EXPECT_GT(clock.Time(), 1.0) << "a preload below 1 leaves part of the first cooldown";
}

}  // namespace
}  // namespace project
