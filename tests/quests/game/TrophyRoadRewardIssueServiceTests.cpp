// Claiming a trophy-road reward of the game: the granters pay each game item under the resource
// type "quest" and the collection, the claim's one commit holds the state and the grants before the
// rewards popup opens in the gift box, and closing it reopens the quests popup on its default panel.
#include "quests/game/rewards/TrophyRoadRewardIssueService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "quests/game/support/QuestsGameRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"
#include "support/LogCapture.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;

// The collection and the road share this id, and it also appears inside the saved keys, such as
// the one below for r10.
constexpr const char* kDaily = "daily_quest";
constexpr const char* kR10Key = "trophy_reward__daily_quest_r10";

// Turns each currency earn into one line of currency, amount, resource type, resource id and
// placement, so a test compares whole earns at once. The two unnamed arguments are left out, and
// balance and spend calls leave no trace.
class EarnRecorder final : public Quenby::Currencies::ICurrenciesAnalyticsHandler {
public:
    void TrackCurrentBalance(Quenby::Currencies::CurrencyBalance) override {}
    void TrackCurrencyEarn(Quenby::Currencies::Currency& currency, int value, std::string_view resourceType,
                           std::string_view resourceId, std::string_view placement, bool,
                           std::string_view) override {
        earned.push_back(currency.Id() + " " + std::to_string(value) + " " + std::string(resourceType) + " " +
                         std::string(resourceId) + " " + std::string(placement));
    }
    void TrackCurrencySpend(Quenby::Currencies::Currency&, int, std::string_view, std::string_view,
                            std::string_view, std::string_view) override {}
    std::vector<std::string> earned;
};

// A daily road whose first reward is claimable, with its points saved.
struct ClaimableRoad {
    // Restores the saved values before Start so that the road and the economy begin from them. The
    // recorder is registered only after Start, so earned holds nothing from the start itself, and
    // the collection is activated last.
    explicit ClaimableRoad(std::map<std::string, CommitTrackingStore::Value> saved) {
        game.rig.Store().Restore(saved);
        game.Start();
        game.economy.Get<Quenby::Currencies::CurrenciesAnalyticsBridge>().RegisterHandler(earnings);
        game.rig.Systems().Activate(kDaily);
    }
    // Members die in reverse order, so earnings goes before game. Unregistering here keeps the
    // analytics bridge from holding a recorder that no longer exists while the game is torn down.
    ~ClaimableRoad() {
        game.economy.Get<Quenby::Currencies::CurrenciesAnalyticsBridge>().UnregisterHandler(earnings);
    }
    void Claim(const std::string& id) {
        game.rig.Provider().TryClaimReward(kDaily, game.rig.Reward(kDaily, id), "quests");
    }

    QuestsGameRig game{{DailyCollection(kDaily, {})}, {GameRoad(kDaily)}};
    EarnRecorder earnings;
};

// The saved 10 points equal the 10 that GameRoad gives r10, and its state is already AVAILABLE, so
// a claim can go through without earning points first.
const std::map<std::string, CommitTrackingStore::Value> kClaimable = {{"daily_quest_trophy_road_points", 10},
                                                                      {kR10Key, std::string("AVAILABLE")}};

TEST(TrophyRoadRewardIssueServiceTest,
     AClaimGrantsTheGameItemsAsQuestRewardsAndShowsThemInTheGiftBoxAfterTheCommit) {
    testing_support::LogCapture log;
    ClaimableRoad road(kClaimable);
    const double soft = road.game.Currency("Soft");
    std::vector<std::string> questViewAtShow;
    // Copies the quest view's calls at the moment the popup opens. Read after the claim, the list
    // could not show whether hide came before the opening or after it.
    road.game.rewardsView.onShow = [&] { questViewAtShow = road.game.questView.calls; };

    road.Claim("r10");

    EXPECT_EQ(road.game.Currency("Soft"), soft + 100);
    EXPECT_EQ(road.earnings.earned, std::vector<std::string>{"Soft 100 quest daily_quest quests"});
    ASSERT_EQ(road.game.rewardsView.shown.size(), 1u);
    const OpenRewardsView::Shown& shown = road.game.rewardsView.shown[0];
    ASSERT_EQ(shown.rewards.size(), 2u) << "the unknown currency is neither granted nor shown";
    EXPECT_EQ(shown.rewards[0].RewardId, "Soft");
    EXPECT_EQ(shown.rewards[0].RewardAmount, 100);
    EXPECT_EQ(shown.rewards[1].RewardType, project::Rewards::ERewardType::SKINS_BOOSTER);
    EXPECT_EQ(shown.rewards[1].RewardId, "blue_booster");
    EXPECT_TRUE(shown.giftBox.IsEnabled);
    EXPECT_EQ(shown.giftBox.ClosedSprite, "images/ui/gift_closed.png");
    EXPECT_FALSE(shown.doubling);
    EXPECT_TRUE(shown.ownTexts);
    // committed is the copy the fake took inside Show, so this checks the order of commit and
    // popup. A claim that committed only after opening the popup would still pass the State check
    // below, but fail here.
    EXPECT_EQ(std::get<std::string>(shown.committed.at(kR10Key)), "CLAIMED")
        << "the state is committed before the popup opens";
    EXPECT_EQ(questViewAtShow, std::vector<std::string>{"hide"});
    EXPECT_EQ(road.game.rig.Reward(kDaily, "r10").State(), ETrophyRewardState::CLAIMED);

    // Runs the callback that was handed to Show; until then the quests popup stays hidden.
    road.game.rewardsView.Close();

    EXPECT_EQ(road.game.questView.calls, (std::vector<std::string>{"hide", "show:"}))
        << "the default panel opens again";
}

TEST(TrophyRoadRewardIssueServiceTest, AKillWhileTheRewardsPopupShowsNeitherLosesNorRepeatsTheReward) {
    std::map<std::string, CommitTrackingStore::Value> committedAtShow;
    double softBefore = 0;
    {
        // The first run ends with this block while its popup is still open, so the popup's
        // callback never runs. Only the copy of the committed values outlives it.
        ClaimableRoad road(kClaimable);
        softBefore = road.game.Currency("Soft");
        road.Claim("r10");
        ASSERT_EQ(road.game.rewardsView.shown.size(), 1u);
        committedAtShow = road.game.rewardsView.shown[0].committed;
    }

    ClaimableRoad restarted(committedAtShow);

    EXPECT_EQ(restarted.game.rig.Reward(kDaily, "r10").State(), ETrophyRewardState::CLAIMED);
    // Soft and the reward state come from the same committed copy. With the grant outside that
    // commit the balance would be softBefore, and with a second grant softBefore + 200.
    EXPECT_EQ(restarted.game.Currency("Soft"), softBefore + 100) << "granted once, and kept";
    EXPECT_TRUE(restarted.game.rewardsView.shown.empty()) << "nothing is shown again at the start";
    EXPECT_FALSE(
        restarted.game.rig.Provider().CanMarkRewardAsAvailable(restarted.game.rig.Reward(kDaily, "r10")));
}

TEST(TrophyRoadRewardIssueServiceTest, OnlyAClaimOpensTheRewardsPopup) {
    ClaimableRoad road({{"daily_quest_trophy_road_points", 35}});
    TrophyRoadRewardWrapper& reward = road.game.rig.Reward(kDaily, "r30");

    // Both moves go through ChangeRewardState without TryClaimReward. The saved 35 points cover
    // the 30 of r30 but not the 60 of r60.
    road.game.rig.Provider().ChangeRewardState(reward, ETrophyRewardState::AVAILABLE);
    road.game.rig.Provider().ChangeRewardState(reward, ETrophyRewardState::LOCKED);

    EXPECT_TRUE(road.game.rewardsView.shown.empty());
    EXPECT_TRUE(road.game.questView.calls.empty());
}

}  // namespace
}  // namespace quests_tests
