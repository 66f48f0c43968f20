// The game's reward kinds on the trophy road: what each grants through the rewards collector, what
// each shows as a tooltip row, and that items of other kinds parse to nothing.
#include "quests/game/rewards/TrophyRewardBehaviours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/game/rewards/QuestsRewardsViewProvider.h"
#include "quests/game/support/QuestsGameRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/tooltips/ITrophyRewardTooltipDataCollector.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;
using namespace brevok::Quests;

constexpr const char* kDaily = "daily_quest";

// Starts from a game where the player is at level 4 and "Soft" has a rate of 25 at that level. A
// reward paid by level is therefore worth its amount times 25.
class TrophyRewardBehaviourTest : public testing::Test {
protected:
    void SetUp() override {
        // Level and rate are set before Start, so the systems find them in place from the
        // beginning.
        game.economy.level.level = 4;
        game.economy.rates.rates[{"Soft", 4}] = 25.0f;
        game.Start();
        game.rig.Systems().Activate(kDaily);
    }

    QuestsGameRig game{{DailyCollection(kDaily, {})}, {GameRoad(kDaily)}};
};

// Each item is offered to every granter, and a granter answers true only for the kind it handles.
// "Soft" then grows by 100 from the plain reward and by 2 * 25 = 50 from the level reward, 150 in
// total.
TEST_F(TrophyRewardBehaviourTest, EachKindGrantsOnlyItsOwnItemAndTheLevelKindPaysTheLevelsRate) {
    auto granters = game.rig.Container().ResolveAll<ITrophyRewardCollect>();
    const CurrencyTrophyRewardData soft("Soft", 100);
    const CurrencyByLevelTrophyRewardData byLevel("Soft", 2);
    const CurrencyTrophyRewardData unknown("Gems", 5);
    const CurrencyTrophyRewardData hard("Hard", 3);
    // The balances may not start at zero, so the checks compare against these values.
    const double softBefore = game.Currency("Soft");
    const double hardBefore = game.Currency("Hard");

    int handled = 0;
    for (const BaseTrophyRoadRewardData* item :
         std::vector<const BaseTrophyRoadRewardData*>{&soft, &byLevel, &unknown, &hard}) {
        for (ITrophyRewardCollect* granter : granters) {
            handled += granter->TryCollect(kDaily, *item, "quests") ? 1 : 0;
        }
    }

    // The unknown currency "Gems" counts towards the 4: its granter reports it as handled. Two
    // granters taking the same item would push the total above 4.
    EXPECT_EQ(handled, 4) << "one granter for each item, the rig's coins granter for none";
    EXPECT_EQ(game.Currency("Soft"), softBefore + 100 + 2 * 25);
    EXPECT_EQ(game.Currency("Hard"), hardBefore + 3);
}

// The level reward shows the amount worked out, 2 * 25 = "50", not the stored 2. Texts from all
// the collectors are gathered, so a second collector answering for the same item would add a row
// and fail the test.
TEST_F(TrophyRewardBehaviourTest, TooltipRowsShowEachGameItemsIconAndAmountAndNothingForOtherItems) {
    auto collectors =
        game.rig.Container().ResolveAll<Dravik::Quests::Tooltips::ITrophyRewardTooltipDataCollector>();
    const struct {
        const char* name;
        std::shared_ptr<const BaseTrophyRoadRewardData> item;
        std::vector<std::string> rows;
    } rows[] = {
        {"currency", std::make_shared<CurrencyTrophyRewardData>("Soft", 100), {"100"}},
        {"currency by level", std::make_shared<CurrencyByLevelTrophyRewardData>("Soft", 2), {"50"}},
        {"booster", std::make_shared<SkinsBoosterTrophyRewardData>("blue_booster", 1), {"1"}},
        {"another kind", std::make_shared<CoinsReward>(7), {}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> texts;
        for (auto* collector : collectors) {
            // A fresh object for each collector, so no text can carry over from the one before.
            Dravik::Tooltips::TooltipData data;
            if (collector->TryGetTooltipData(*row.item, data)) {
                texts.push_back(data.Text);
            }
        }
        EXPECT_EQ(texts, row.rows) << row.name;
    }
}

TEST_F(TrophyRewardBehaviourTest, OnlyTheGameKindsParseToRewardRecords) {
    auto& provider = game.rig.Container().Resolve<UI::QuestsRewardsViewProvider>();
    project::Rewards::RewardEntityData record;
    const CoinsReward coins(7);
    const SkinsBoosterTrophyRewardData booster("blue_booster", 2);

    // A null item is an allowed input and gives false, just like a reward of another kind.
    EXPECT_FALSE(provider.TryParseReward(nullptr, record));
    EXPECT_FALSE(provider.TryParseReward(&coins, record));
    // The failed attempts must leave the record as it was, which the untouched amount of 0 shows.
    EXPECT_EQ(record.RewardAmount, 0);
    ASSERT_TRUE(provider.TryParseReward(&booster, record));
    EXPECT_EQ(record.RewardType, project::Rewards::ERewardType::SKINS_BOOSTER);
    EXPECT_EQ(record.RewardAmount, 2);
    // A reward can hold several items, and those that do not parse are dropped without failing the
    // rest.
    const auto parsed = provider.ParseRewards(game.rig.Reward(kDaily, "r10"));
    ASSERT_EQ(parsed.size(), 2u) << "Soft and the booster; the unknown currency is left out";
}

}  // namespace
}  // namespace quests_tests
