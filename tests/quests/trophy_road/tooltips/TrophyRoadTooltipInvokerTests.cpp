// The tooltip of a locked reward: one line per answer of every collector for every item, placed by
// the params at the tapped marker; taps on other rewards show nothing.
#include "quests/trophy_road/tooltips/TrophyRoadTooltipInvoker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/ui_kit/TooltipSystem.h"
#include "platform/ui/RectTransform.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "quests/trophy_road/tooltips/BaseTrophyRewardTooltipBehaviour.h"
#include "quests/trophy_road/tooltips/TrophyRoadTooltipAssetInstaller.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;
using Dravik::Tooltips::TooltipData;
using Dravik::Tooltips::TooltipParams;

constexpr const char* kDaily = "daily_quest";

// Keeps the arguments of each ShowTooltip call in call order, so a test can check both how many
// tooltips appeared and what each held. Hiding is ignored and the view always answers that nothing
// is showing.
class RecordingTooltipView final : public Dravik::Tooltips::ITooltipView {
public:
    void ShowTooltip(const TooltipParams& params, const std::vector<TooltipData>& datas) override {
        shown.push_back({params, datas});
    }
    void HideTooltip() override {}
    [[nodiscard]] bool IsShowingTooltip() const override { return false; }

    struct Shown {
        TooltipParams params;
        std::vector<TooltipData> lines;
    };
    std::vector<Shown> shown;
};

// Answers for coin rewards; the typed base is what leaves other items, such as the sticker,
// without a line from it.
class CoinsTooltip final : public Dravik::Quests::Tooltips::BaseTrophyRewardTooltipBehaviour<CoinsReward> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::Tooltips::ITrophyRewardTooltipDataCollector>;

protected:
    TooltipData GetTooltipData(const CoinsReward& reward) override {
        // The third value is read back as Text and the fourth as Icon, so 10 coins come out of
        // Lines as "coins 10@coin".
        return {"", {}, "coins " + std::to_string(reward.amount), "coin"};
    }
};

// Answers for every item.
class AnyTooltip final : public Dravik::Quests::Tooltips::ITrophyRewardTooltipDataCollector {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::Tooltips::ITrophyRewardTooltipDataCollector>;
    bool TryGetTooltipData(const BaseTrophyRoadRewardData&, TooltipData& data) override {
        data = {"", {}, "any", ""};
        return true;
    }
};

// Gives each list a threshold 10 above the previous one and an id made from it: two lists become
// r10 and r20, the ids the tests look up.
TrophyRoadConfig RoadOf(std::vector<TrophyRoadRewardsData::RewardList> items) {
    std::vector<TrophyRoadRewardConfig> rewards;
    int threshold = 0;
    for (auto& list : items) {
        threshold += 10;
        rewards.emplace_back("r" + std::to_string(threshold), threshold,
                             std::make_shared<const TrophyRoadRewardsData>(std::move(list)));
    }
    return TrophyRoadConfig(kDaily, std::move(rewards));
}

class TrophyRoadTooltipInvokerTest : public testing::Test {
protected:
    // The bindings are all made before Start. CoinsTooltip is bound ahead of AnyTooltip because
    // the expected lines follow the binding order; swapping them would put "any" before "coins
    // 10@coin".
    void SetUp() override {
        tooltips.SetView(&view);
        rig.Container().BindInstance(tooltips);
        Dravik::Quests::Tooltips::TrophyRoadTooltipParams params;
        params._screenBorderMargin = 40.0f;
        params._targetPosition = {0.0f, 90.0f};
        params._hideDelay = 2.5f;
        Dravik::Quests::Tooltips::TrophyRoadTooltipAssetInstaller(params).InstallBindings(rig.Container());
        rig.Container().BindInterfacesTo<CoinsTooltip>().AsSingle();
        rig.Container().BindInterfacesTo<AnyTooltip>().AsSingle();
        rig.Start();
        rig.Systems().Activate(kDaily);
    }

    // Flattens one recorded tooltip to text, adding @ and the icon name when there is an icon. An
    // index with no recorded tooltip throws from at() rather than reading past the end.
    std::vector<std::string> Lines(std::size_t index) const {
        std::vector<std::string> lines;
        for (const TooltipData& line : view.shown.at(index).lines) {
            lines.push_back(line.Text + (line.Icon.empty() ? "" : "@" + line.Icon));
        }
        return lines;
    }

    RecordingTooltipView view;
    Dravik::Tooltips::TooltipSystem tooltips;
    // r10 mixes two coin items with a sticker; r20 has no items at all. The rig is declared before
    // the entities because their constructors take it.
    TrophyRoadRig rig{{DailyCollection(kDaily, {})},
                      {RoadOf({{std::make_shared<CoinsReward>(10), std::make_shared<StickerReward>(),
                                std::make_shared<CoinsReward>(5)},
                               {}})}};
    FakeRewardEntity first{rig, kDaily, "quests"};
    FakeRewardEntity second{rig, kDaily, "quests"};
};

TEST_F(TrophyRoadTooltipInvokerTest, ALockedRewardShowsALineForEveryAnswerOfEveryCollectorAtTheMarker) {
    rig.Shown().Add(rig.Reward(kDaily, "r10"), first);
    rig.Shown().Add(rig.Reward(kDaily, "r20"), second);

    first.Tap();
    second.Tap();

    ASSERT_EQ(view.shown.size(), 2u);
    // The 10 coins get two answers, the sticker one and the 5 coins two, which makes five lines.
    EXPECT_EQ(Lines(0), (std::vector<std::string>{"coins 10@coin", "any", "any", "coins 5@coin", "any"}))
        << "items in order, each asked of the collectors in binding order";
    EXPECT_EQ(Lines(1), std::vector<std::string>{}) << "a reward without items still shows its tooltip";
    const TooltipParams& params = view.shown[0].params;
    EXPECT_EQ(params.ButtonRectTransform(), static_cast<UITrophyRoadRewardEntity&>(first).RectTransform());
    EXPECT_NE(params.ButtonRectTransform(), nullptr);
    EXPECT_FLOAT_EQ(params.ScreenBorderMargin(), 40.0f);
    EXPECT_FLOAT_EQ(params.TargetPosition().y, 90.0f);
    EXPECT_FLOAT_EQ(params.HideDelay(), 2.5f);
    EXPECT_TRUE(params.TooltipLocalizedString().empty());
    // The entities are destroyed before the rig, being declared after it, so they are taken out of
    // its container while still alive.
    rig.Shown().RemoveAll();
}

TEST_F(TrophyRoadTooltipInvokerTest, AnAvailableRewardIsClaimedWithoutATooltipAndAClaimedOneShowsNothing) {
    TrophyRoadRewardWrapper& reward = rig.Reward(kDaily, "r10");
    reward.ChangeState(ETrophyRewardState::AVAILABLE);
    rig.Shown().Add(reward, first);

    // The first tap moves the reward from AVAILABLE to CLAIMED; the second lands on a claimed
    // reward. Neither finds it LOCKED, the state that brings up a tooltip.
    first.Tap();
    first.Tap();

    EXPECT_EQ(reward.State(), ETrophyRewardState::CLAIMED);
    EXPECT_TRUE(view.shown.empty());
    rig.Shown().RemoveAll();
}

}  // namespace
}  // namespace quests_tests
