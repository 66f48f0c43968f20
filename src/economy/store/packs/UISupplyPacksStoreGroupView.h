// The supply packs: each sells the item's reward in the supply currency for the item's price in
// gems. Shown while the supply currency is enabled. Fields: those of BaseUICurrencyPacksGroupView.
#pragma once

#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/packs/BaseUICurrencyPacksGroupView.h"

namespace platform::di {
class ComponentInjectors;
}

namespace Quenby::Currencies {
class SupplyCurrencyProvider;
}

namespace brevok::Store {

class UISupplyPacksStoreGroupView final : public BaseUICurrencyPacksGroupView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(SupplyPacksStoreGroupConfig& config, Quenby::Currencies::CurrencyManager& currencies,
                   Quenby::Currencies::SupplyCurrencyProvider& supply, StoreRewardsIssueService& rewards,
                   Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                   StoreAnalyticsHandler& analytics);

    [[nodiscard]] bool IsActive() const override;

protected:
    [[nodiscard]] const std::string& ConfigGroupId() const override { return _config->GroupId(); }
    [[nodiscard]] std::span<const StoreItemData> Items() const override { return _config->Items(); }
    [[nodiscard]] int QuantityOf(const StoreItemData& item) const override { return item.Reward; }
    [[nodiscard]] std::string GrantedCurrencyId() override;
    void TrackPurchase(const UIStoreItem& item, int price) override;

private:
    const SupplyPacksStoreGroupConfig* _config = nullptr;
    Quenby::Currencies::SupplyCurrencyProvider* _supplyCurrencyProvider = nullptr;
};

}  // namespace brevok::Store
