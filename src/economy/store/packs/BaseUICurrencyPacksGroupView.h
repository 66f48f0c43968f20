// The base of the groups whose packs are bought with gems ("Hard") inside the game: at show each
// item widget i gets the price and badge of config item i and the quantity the derived view gives
// it (a widget past the config's items is hidden). A press with enough gems takes the price and
// grants the quantity in one commit, then shows it and reports the purchase; a press without
// enough gems spends nothing and hands the shortage to the currency button service ("Hard"). The
// item's own cost type is not read: these packs always cost gems. Fields: the group view's and
// "storeItems" (UIStoreItem nodes, matched with the config's items by position).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "economy/store/StoreItemData.h"
#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "economy/store/ui/UIStoreItem.h"
#include "platform/core/Event.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyButtonClickService;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::Store {

class StoreAnalyticsHandler;
class StoreRewardsIssueService;

class BaseUICurrencyPacksGroupView : public BaseUIStoreGroupView {
public:
    static constexpr const char* HardCurrencyId = "Hard";

    void SetupBeforeShow(const std::string& placement, bool isMiniStore) override;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        BaseUIStoreGroupView::RegisterFields(registration);
        registration.Field("storeItems", &BaseUICurrencyPacksGroupView::_storeItems);
    }

    // Keeps the services; the gem currency is looked up once here.
    void ConstructBase(Quenby::Currencies::CurrencyManager& currencies, StoreRewardsIssueService& rewards,
                       Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                       StoreAnalyticsHandler& analytics);

    [[nodiscard]] virtual const std::string& ConfigGroupId() const = 0;
    [[nodiscard]] virtual std::span<const StoreItemData> Items() const = 0;
    // The quantity widget i shows for item, fixed while the store stays open.
    [[nodiscard]] virtual int QuantityOf(const StoreItemData& item) const = 0;
    // The currency the packs grant.
    [[nodiscard]] virtual std::string GrantedCurrencyId() = 0;
    virtual void TrackPurchase(const UIStoreItem& item, int price) = 0;

    void Awake() override;
    void OnDestroy() override;

    StoreAnalyticsHandler* _storeAnalyticsHandler = nullptr;

private:
    void OnItemClicked(UIStoreItem& item);

    std::vector<platform::Ref<UIStoreItem>> _storeItems;
    std::vector<std::pair<UIStoreItem*, platform::SubscriptionId>> _clicks;
    StoreRewardsIssueService* _storeRewardsIssueService = nullptr;
    Quenby::Currencies::CurrencyButtonClickService* _currencyButtonClickService = nullptr;
    Quenby::Currencies::Currency* _hardCurrency = nullptr;
};

}  // namespace brevok::Store
