/*
 * Grants a fixed sample batch on a button press and opens the rewards view on it, so the whole
 * reward flow can be run without playing for it. Construct decides whether the button lives: only
 * with the marker bound does it keep the collaborators and subscribe OnClicked. A press then goes
 * from SampleRewards to the collector and, if the grant succeeds, on to the view with a gift box
 * and a double offer. The offer carries a callback that grants the extra currency later, long
 * after OnClicked has returned.
 */
#include "economy/rewards/ui/UIRewardsDevButton.h"

#include "app/types/ECostType.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "services/analytics/core/AnalyticsValue.h"

namespace project::Rewards {
namespace {

constexpr const char* ResourceType = "dev";
constexpr const char* ResourceId = "rewards_popup";
constexpr const char* Placement = "dev_main_menu";

}  // namespace

void UIRewardsDevButton::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRewardsDevButton>(registry, "UIRewardsDevButton")
        .Field("fragmentsSkin", &UIRewardsDevButton::_fragmentsSkin);
}

void UIRewardsDevButton::Construct(RewardsCollector& collector, IRewardsViewController& rewardsView,
                                   ISkinRewardsReceiver& skins, RewardsDevButtons* enabled) {
    // Returning before the pointers are stored leaves them null, which is what the checks in
    // OnClicked and SampleRewards test; _button stays empty too, so OnDestroy has nothing to
    // unsubscribe.
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    _collector = &collector;
    _rewardsView = &rewardsView;
    _skins = &skins;
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UIRewardsDevButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

std::vector<RewardEntityData> UIRewardsDevButton::SampleRewards() const {
    std::vector<RewardEntityData> rewards{{ERewardType::CURRENCY, "Soft", 100, nullptr},
                                          {ERewardType::CURRENCY, "Hard", 5, nullptr}};
    // With the default skin id known to the receiver the batch has three entries: Soft 100, Hard 5
    // and 3 fragments. An empty or unknown id leaves just the two currencies.
    if (_skins != nullptr && !_fragmentsSkin.empty() && _skins->HasSkin(_fragmentsSkin)) {
        rewards.push_back({ERewardType::SKIN_FRAGMENTS, _fragmentsSkin, 3, nullptr});
    }
    return rewards;
}

void UIRewardsDevButton::OnClicked() {
    if (_collector == nullptr || _rewardsView == nullptr) {
        return;
    }
    std::vector<RewardEntityData> rewards = SampleRewards();
    // The grant comes first because the view only presents rewards; a refused grant must not be
    // shown as received.
    if (!_collector->CollectRewards(rewards, ResourceType, ResourceId, 0, Placement)) {
        return;
    }
    // Doubling counts the currency cards up; the fragments stay as they were.
    std::vector<RewardEntityData> extra;
    // For the sample batch this keeps Soft 100 and Hard 5, so a press whose double is paid grants
    // 200 Soft, 10 Hard and still 3 fragments.
    for (const RewardEntityData& reward : rewards) {
        if (reward.RewardType != ERewardType::SKIN_FRAGMENTS) {
            extra.push_back(reward);
        }
    }
    DoubleRewardsData doubleRewards;
    doubleRewards.IsEnabled = true;
    doubleRewards.ResourceType = ResourceType;
    doubleRewards.ResourceId = ResourceId;
    doubleRewards.Placement = Placement;
    RewardsCollector* collector = _collector;
    // Captures copies of the pointer and the list, since the locals are gone when the offer is
    // paid, and not the button itself. The collector has to outlive the view's use of this
    // callback. The extra grant is booked under the lower-cased name of the cost type instead of
    // the "dev" type of the first grant.
    doubleRewards.Requested = [collector, extra](app::ECostType costType) {
        collector->CollectRewards(
            extra, Dravik::Analytics::ToLowerInvariant(app::CostTypeExtensions::MemberName(costType)),
            ResourceId, 1, Placement);
    };
    GiftBoxData giftBox;
    giftBox.IsEnabled = true;
    giftBox.ClosedSprite = "images/ui/gift_closed.png";
    giftBox.OpenedSprite = "images/ui/gift_open.png";
    giftBox.GlowRect = {0.0f, 0.0f, 300.0f, 300.0f};
    _rewardsView->Show(rewards, giftBox, doubleRewards, {}, {});
}

}  // namespace project::Rewards
