/*
 * Prices coin packs by the player's progress: each item's reward is turned into a coin amount by
 * the level reward calculator, and purchases are reported as paid in gems. The services common to
 * currency packs go to the base through ConstructBase, while the calculator and the config are
 * kept here as non-owning pointers. Construct has to run before the group id, items or quantities
 * are read, since those read the pointers unchecked.
 */
#include "economy/store/packs/UISoftPacksStoreGroupView.h"

#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/packs/StoreRewardsIssueService.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::Store {

void UISoftPacksStoreGroupView::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UISoftPacksStoreGroupView>(registry, "UISoftPacksStoreGroupView");
    RegisterFields(registration);
}

void UISoftPacksStoreGroupView::Construct(Quenby::Currencies::CurrencyManager& currencies,
                                          Gameplays::SoftByLevelRewardCalculator& softByLevel,
                                          StoreRewardsIssueService& rewards,
                                          Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                                          StoreAnalyticsHandler& analytics,
                                          SoftPacksStoreGroupConfig& config) {
    ConstructBase(currencies, rewards, currencyButtons, analytics);
    _softByLevelRewardCalculator = &softByLevel;
    _config = &config;
}

int UISoftPacksStoreGroupView::QuantityOf(const StoreItemData& item) const {
    // The reward is a multiplier, not a coin count: a reward of 3 is passed as factor 3.0, and the
    // calculator's answer becomes the quantity.
    return _softByLevelRewardCalculator->GetSoftRewardWithFactor(static_cast<float>(item.Reward));
}

void UISoftPacksStoreGroupView::TrackPurchase(const UIStoreItem& item, int price) {
    _storeAnalyticsHandler->TrackSoftPackPurchase(ConfigGroupId(), item.Id(), app::ECostType::HARD, price,
                                                  Placement());
}

}  // namespace brevok::Store
