/*
 * Sells fixed amounts of the supply currency for gems and ties the group's visibility to that
 * currency being enabled. The base receives the services common to currency packs through
 * ConstructBase; the config and the supply provider are kept here as non-owning pointers. The
 * provider decides both whether the group shows and which currency id a purchase grants.
 */
#include "economy/store/packs/UISupplyPacksStoreGroupView.h"

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/supply/SupplyCurrencyProvider.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/packs/StoreRewardsIssueService.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::Store {

void UISupplyPacksStoreGroupView::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UISupplyPacksStoreGroupView>(registry, "UISupplyPacksStoreGroupView");
    RegisterFields(registration);
}

void UISupplyPacksStoreGroupView::Construct(SupplyPacksStoreGroupConfig& config,
                                            Quenby::Currencies::CurrencyManager& currencies,
                                            Quenby::Currencies::SupplyCurrencyProvider& supply,
                                            StoreRewardsIssueService& rewards,
                                            Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                                            StoreAnalyticsHandler& analytics) {
    ConstructBase(currencies, rewards, currencyButtons, analytics);
    _config = &config;
    _supplyCurrencyProvider = &supply;
}

bool UISupplyPacksStoreGroupView::IsActive() const {
    // The null check lets this be called before Construct, when the group counts as inactive. The
    // state is read on each call, so a later change of the provider's answer is seen the next time
    // the group is asked.
    return _supplyCurrencyProvider != nullptr && _supplyCurrencyProvider->IsEnabled();
}

std::string UISupplyPacksStoreGroupView::GrantedCurrencyId() {
    // Without a configured supply currency the grant finds no such currency and takes nothing.
    const Quenby::Currencies::Currency* supply = _supplyCurrencyProvider->GetCurrency();
    // The configured currency's own id wins; the provider's constant serves only when there is no
    // currency object to ask.
    return supply != nullptr ? supply->Id() : Quenby::Currencies::SupplyCurrencyProvider::CurrencyId;
}

void UISupplyPacksStoreGroupView::TrackPurchase(const UIStoreItem& item, int price) {
    // The quantity is the one the item widget holds, and the price is reported as a gem cost.
    _storeAnalyticsHandler->TrackSupplyPackPurchase(ConfigGroupId(), item.Id(), item.Quantity(),
                                                    app::ECostType::HARD, price, Placement());
}

}  // namespace brevok::Store
