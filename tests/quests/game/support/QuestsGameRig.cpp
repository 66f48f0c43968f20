/*
 * Runs the trophy road on the game's economy for tests: Start brings up the economy, binds its
 * reward services and two fake popups into the road's container, and starts the road last. A claim
 * then pays into that economy, which the balance and event getters read. The rewards popup fake
 * writes down what it was asked to show and holds the completion callback until Close. The road,
 * the economy and that fake share one settings store, which is how a popup record can include the
 * values committed so far.
 */
#include "quests/game/support/QuestsGameRig.h"

#include <gtest/gtest.h>
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardsEntitiesProvider.h"

#include "platform/assets/Assets.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/store/Json.h"
#include "quests/game/analytics/QuestsAnalyticsHandler.h"
#include "quests/game/rewards/QuestsRewardsViewProvider.h"
#include "quests/game/rewards/TrophyRewardBehaviours.h"
#include "quests/game/rewards/TrophyRewardsData.h"
#include "quests/game/rewards/TrophyRoadRewardIssueAssetInstaller.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace quests_tests {

using namespace Dravik::Quests::TrophyRoad;

// The record is taken and the callback stored before onShow runs, so a hook may read shown or call
// Close. Opening again before Close replaces the earlier callback, which then never runs. The
// fourth field is true only when both title and description are empty.
void OpenRewardsView::Show(std::span<const project::Rewards::RewardEntityData> rewards,
                           const project::Rewards::GiftBoxData& giftBox,
                           const project::Rewards::DoubleRewardsData& doubling,
                           const project::Rewards::LocalizationData& texts, std::function<void()> completed) {
    shown.push_back({{rewards.begin(), rewards.end()},
                     giftBox,
                     doubling.IsEnabled,
                     texts.TitleLocalizedString.empty() && texts.DescriptionLocalizedString.empty(),
                     _store.committed});
    _completed = std::move(completed);
    if (onShow) {
        onShow();
    }
}

// Goes through the other overload with an empty callback and returns a task that is already
// finished, so code awaiting it goes on without Close.
platform::Task<void> OpenRewardsView::Show(const project::Rewards::RewardEntityData& reward,
                                           const project::Rewards::GiftBoxData& giftBox,
                                           const project::Rewards::DoubleRewardsData& doubling,
                                           const project::Rewards::LocalizationData& texts) {
    Show(std::span(&reward, 1), giftBox, doubling, texts, {});
    platform::TaskCompletionSource<void> done;
    done.TrySetResult();
    return done.Task();
}

// The callback is taken out before it is called, so a second Close does nothing, and a callback
// that opens the popup again stores its new one without losing it.
void OpenRewardsView::Close() {
    if (auto completed = std::exchange(_completed, nullptr)) {
        completed();
    }
}

TrophyRoadConfig GameRoad(const std::string& collectionId) {
    using namespace brevok::Quests;
    auto items = [](TrophyRoadRewardsData::RewardList list) {
        return std::make_shared<const TrophyRoadRewardsData>(std::move(list));
    };
    std::vector<TrophyRoadRewardConfig> rewards;
    // Gems makes a claim of r10 meet a currency the economy lacks: of its three items, only Soft
    // and the booster reach the popup.
    rewards.emplace_back("r10", 10,
                         items({std::make_shared<CurrencyTrophyRewardData>("Soft", 100),
                                std::make_shared<SkinsBoosterTrophyRewardData>("blue_booster", 1),
                                std::make_shared<CurrencyTrophyRewardData>("Gems", 5)}));
    rewards.emplace_back("r30", 30, items({std::make_shared<CurrencyByLevelTrophyRewardData>("Soft", 2)}));
    rewards.emplace_back("r60", 60, items({std::make_shared<CurrencyTrophyRewardData>("Hard", 3)}));
    return TrophyRoadConfig(collectionId, std::move(rewards));
}

// Only rig takes the configs. The members economy and rewardsView are initialised from
// rig.Store(), so rig has to stay declared before them.
QuestsGameRig::QuestsGameRig(std::vector<Dravik::Quests::QuestsCollectionConfig> collections,
                             std::vector<TrophyRoadConfig> roads)
    : rig(std::move(collections), std::move(roads)) {}

QuestsGameRig::~QuestsGameRig() = default;

void QuestsGameRig::Start() {
    // First, because the bindings below take their services from the started economy.
    economy.Start();
    platform::di::Container& c = rig.Container();
    c.BindInstance(economy.Get<project::Rewards::RewardsCollector>());
    c.BindInstance(economy.Get<project::Rewards::RewardsEntitiesProvider>());
    nlohmann::json iconsJson;
    EXPECT_TRUE(platform::Json::TryParseFile(
        (platform::Assets::DefaultRoot() / "configs" / "rewards_icons.json").string(), iconsJson));
    iconsConfig.Load(iconsJson, "rewards_icons.json");
    tooltipRows =
        std::make_unique<project::Rewards::RewardsTooltipsDataProvider>(icons, economy.rates, economy.level);
    c.BindInstance(*tooltipRows);
    c.Bind<project::Rewards::IRewardsViewController>().FromInstance(rewardsView);
    c.Bind<Dravik::Quests::IQuestViewController>().FromInstance(questView);
    c.Bind<brevok::Quests::UI::QuestsRewardsViewProvider>().AsSingle();
    c.Bind<Dravik::Analytics::Analytic>().FromInstance(economy.analytics.analytic);
    c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
    c.Bind<Dravik::Analytics::CollectorAnalytics>().AsSingle();
    Dravik::Quests::Analytics::QuestsAnalyticsModuleInstaller().InstallBindings(c);
    brevok::Quests::TrophyRoad::Rewards::CurrencyTrophyRoadAssetInstaller().InstallBindings(c);
    brevok::Quests::TrophyRoad::Rewards::CurrencyByLevelTrophyRoadAssetInstaller().InstallBindings(c);
    brevok::Quests::TrophyRoad::Rewards::SkinsBoosterTrophyRoadAssetInstaller().InstallBindings(c);
    project::Rewards::GiftBoxData giftBox;
    giftBox.IsEnabled = true;
    giftBox.ClosedSprite = "images/ui/gift_closed.png";
    brevok::Quests::TrophyRoad::TrophyRoadRewardIssueAssetInstaller(
        brevok::Quests::TrophyRoad::TrophyRoadRewardIssueConfig(giftBox))
        .InstallBindings(c);
    // Last, so the road starts with the bindings above in place.
    rig.Start();
}

// An id the manager does not know gives -1, which cannot be taken for an empty balance of 0.
double QuestsGameRig::Currency(const std::string& id) {
    Quenby::Currencies::Currency* currency =
        economy.Get<Quenby::Currencies::CurrencyManager>().GetCurrency(id);
    return currency != nullptr ? currency->Amount() : -1.0;
}

std::vector<Dravik::Analytics::Testing::SentEvent> QuestsGameRig::Events(const std::string& name) const {
    return economy.analytics.wrapper.Named(name);
}

// Refers to the recorder's own list, so it shows later events too and must not outlive the rig;
// Events returns a separate list by value.
const std::vector<Dravik::Analytics::Testing::SentEvent>& QuestsGameRig::AllEvents() const {
    return economy.analytics.wrapper.sent;
}

}  // namespace quests_tests
