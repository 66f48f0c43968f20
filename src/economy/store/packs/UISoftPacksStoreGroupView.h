// The coin packs: each sells the soft amount of the player's current level times the item's reward
// (a factor) for the item's price in gems. Always shown. Fields: those of
// BaseUICurrencyPacksGroupView.
#pragma once

#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/packs/BaseUICurrencyPacksGroupView.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Gameplays {
class SoftByLevelRewardCalculator;
}

namespace brevok::Store {

class UISoftPacksStoreGroupView final : public BaseUICurrencyPacksGroupView {
public:
    static constexpr const char* SoftCurrencyId = "Soft";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Currencies::CurrencyManager& currencies,
                   Gameplays::SoftByLevelRewardCalculator& softByLevel, StoreRewardsIssueService& rewards,
                   Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                   StoreAnalyticsHandler& analytics, SoftPacksStoreGroupConfig& config);

protected:
    [[nodiscard]] const std::string& ConfigGroupId() const override { return _config->GroupId(); }
    [[nodiscard]] std::span<const StoreItemData> Items() const override { return _config->Items(); }
    [[nodiscard]] int QuantityOf(const StoreItemData& item) const override;
    [[nodiscard]] std::string GrantedCurrencyId() override { return SoftCurrencyId; }
    void TrackPurchase(const UIStoreItem& item, int price) override;

private:
    Gameplays::SoftByLevelRewardCalculator* _softByLevelRewardCalculator = nullptr;
    const SoftPacksStoreGroupConfig* _config = nullptr;
};

}  // namespace brevok::Store
