// The bot a battle reports: the lowest bot owner's preset, and nothing for a stage without bots.
#include "bots/analytics/LevelBotsAnalyticsDataProvider.h"

#include <gtest/gtest.h>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/ILevelBotsAnalyticsDataProvider.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "bots/support/BotsSetupBattle.h"

namespace {

using app::PlayerType;
using brevok::Gameplays::Analytics::ILevelBotsAnalyticsDataProvider;
using brevok::Gameplays::Analytics::LevelBotsAnalyticsEventData;

// Plays stages in a full battle and asks the provider, resolved from the battle's container, which
// bot it would report.
class LevelBotsAnalyticsDataProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _battle.Levels.Stage.MaxCount = 7;
        _battle.Levels.Stage.PresetGroupId = "presets_mixed";
        _battle.Levels.Stage.BehaviourGroupId = "behaviours_mixed";
    }
    // The provider as the battle's analytics find it.
    ILevelBotsAnalyticsDataProvider& Provider() {
        return _battle.Context.Resolve<ILevelBotsAnalyticsDataProvider>();
    }

    bots_testing::BotsSetupBattle _battle;
};

TEST_F(LevelBotsAnalyticsDataProviderTest, TheLowestBotOwnerIsReportedByItsPreset) {
    // The owners are listed out of order, with Second last, so a provider that took the first bot
    // placed would report Fourth's preset instead.
    _battle.Play({{PlayerType::Fourth, 10, 1.0f, 40},
                  {PlayerType::Player, 10, 1.0f, 40},
                  {PlayerType::Third, 10, 1.0f, 40},
                  {PlayerType::Second, 10, 1.0f, 40}});
    const auto& bots = _battle.Context.Resolve<brevok::Bots::BotsInitializator>().ActiveBots();
    // Player gets no bot, so three of the four owners count. The fatal check also guards the
    // indexing of bots[0].
    ASSERT_EQ(bots.size(), 3u);
    ASSERT_EQ(bots[0]->Owner(), PlayerType::Second);

    LevelBotsAnalyticsEventData data;
    ASSERT_TRUE(Provider().TryGetData(data));

    // The mixed group gives the first bot owner its first preset.
    EXPECT_EQ(data.BotName(), "preset_normal");
    // Ties the reported name to the preset the bot really holds, so the literal above cannot match
    // by way of another bot.
    EXPECT_EQ(data.BotName(), bots[0]->Preset()->Id);
}

TEST_F(LevelBotsAnalyticsDataProviderTest, AStageWithoutBotsReportsNone) {
    // This first stage does have a bot, Second. Playing the next one on the same battle shows that
    // its data does not linger once the stage has only Neutral and Player.
    _battle.Play({{PlayerType::Second, 10, 1.0f, 40}, {PlayerType::Player, 10, 1.0f, 40}});
    _battle.Play({{PlayerType::Neutral, 10, 1.0f, 40}, {PlayerType::Player, 10, 1.0f, 40}});
    // A preset name makes a write visible: when TryGetData returns false, the caller's data must
    // be left as it was.
    LevelBotsAnalyticsEventData data("untouched");

    EXPECT_FALSE(Provider().TryGetData(data));

    EXPECT_EQ(data.BotName(), "untouched");
}

}  // namespace
