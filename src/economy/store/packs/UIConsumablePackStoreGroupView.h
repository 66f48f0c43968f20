// The consumable pack: one product widget selling the consumables product of the player's level.
// Shown once the player's absolute level has reached the group's first level (never for an empty
// list). Fields: the group view's and "uiIapItem" (a product widget node).
#pragma once

#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/packs/BaseUIProductPacksGroupView.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::Store {

class UIConsumablePackStoreGroupView final : public BaseUIProductPacksGroupView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                   Dravik::Analytics::InAppPurchasesAnalytic& payments, StoreAnalytics& storeAnalytics,
                   StoreAnalyticsHandler& storeAnalyticsHandler, ConsumablesStoreGroupConfig& config,
                   Gameplays::ILevelProvider& level);

    [[nodiscard]] bool IsActive() const override;

protected:
    [[nodiscard]] const std::string& ConfigGroupId() const override { return _config->GroupId(); }
    [[nodiscard]] std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> ProductWidgets() const override;
    void FillItems() override;

private:
    platform::Ref<Quenby::Purchases::UI::UIBaseIapProduct> _uiIapItem;
    const ConsumablesStoreGroupConfig* _config = nullptr;
    const Gameplays::ILevelProvider* _gameplayDataController = nullptr;
};

}  // namespace brevok::Store
