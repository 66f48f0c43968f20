// The gem packs and the skip-token packs: each product widget i sells config item i's product with
// its badge. Gem packs are always shown; skip-token packs while skip tokens are in play. Fields:
// the group view's and "uiIapItems" (UIHardProductStoreItem or UISkipitProductStoreItem nodes,
// matched with the config's items by position).
#pragma once

#include <vector>

#include "economy/rewards/RewardSeams.h"
#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/packs/BaseUIProductPacksGroupView.h"
#include "economy/store/packs/UIHardProductStoreItem.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Store {

class BaseUIBadgedProductsGroupView : public BaseUIProductPacksGroupView {
protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        BaseUIProductPacksGroupView::RegisterFields(registration);
        registration.Field("uiIapItems", &BaseUIBadgedProductsGroupView::_uiIapItems);
    }

    [[nodiscard]] std::vector<Quenby::Purchases::UI::UIBaseIapProduct*> ProductWidgets() const override;
    // Sells items[i] on widget i; a widget past the items is hidden.
    void Fill(const std::vector<ProductStoreItemData>& items);

private:
    std::vector<platform::Ref<UIBadgedProductStoreItem>> _uiIapItems;
};

class UIHardPacksGroupView final : public BaseUIBadgedProductsGroupView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                   Dravik::Analytics::InAppPurchasesAnalytic& payments, StoreAnalytics& storeAnalytics,
                   StoreAnalyticsHandler& storeAnalyticsHandler, HardPacksStoreGroupConfig& config);

protected:
    [[nodiscard]] const std::string& ConfigGroupId() const override { return _config->GroupId(); }
    void FillItems() override { Fill(_config->Items()); }

private:
    const HardPacksStoreGroupConfig* _config = nullptr;
};

class UISkipitsStoreGroupView final : public BaseUIBadgedProductsGroupView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases,
                   Dravik::Analytics::InAppPurchasesAnalytic& payments, StoreAnalytics& storeAnalytics,
                   StoreAnalyticsHandler& storeAnalyticsHandler, SkipitPacksStoreGroupConfig& config,
                   project::Rewards::ISkipitProvider& skipits);

    [[nodiscard]] bool IsActive() const override;

protected:
    [[nodiscard]] const std::string& ConfigGroupId() const override { return _config->GroupId(); }
    void FillItems() override { Fill(_config->Items()); }

private:
    const SkipitPacksStoreGroupConfig* _config = nullptr;
    const project::Rewards::ISkipitProvider* _skipitProvider = nullptr;
};

}  // namespace brevok::Store
