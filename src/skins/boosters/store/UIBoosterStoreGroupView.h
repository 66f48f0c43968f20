// The store's Boosters group: slot i shows config item i of the boosters group with its action;
// the slot in an extra-item state (only the blue slot can be) is moved into the group's one
// extra-booster view. The layout runs again at every change of the boosters held, of the slots'
// state and of the "skins_booster" extra items. A slot's tap runs its action unless a booster is
// being opened (so a second tap cannot buy again); a request to open goes to the booster
// controller as a held booster, and is dropped while an opening runs (the booster stays held).
// An info tap shows "UIBoosterInfoPopup". Fields: the group view's, "extraBoosterItemView" (a
// UIExtraBoosterItemView), "storeItems" (UIBoosterStoreItem nodes; the config needs at least as
// many items). Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::Store {
class ExtraItemsService;
}

namespace brevok::Boosters {

class BoosterController;
class BoosterInventoryService;
class BoosterStoreSlotStateService;
class UIBoosterSlotActionButton;
class UIBoosterStoreItem;
class UIExtraBoosterItemView;

class UIBoosterStoreGroupView final : public Store::BaseUIStoreGroupView {
public:
    static constexpr const char* InfoPopupName = "UIBoosterInfoPopup";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BoosterController& controller, BoosterInventoryService& inventory,
                   BoosterStoreSlotStateService& slots, Store::BoostersStoreGroupConfig& groupConfig,
                   Store::ExtraItemsService& extraItems, Menu::IGamePopupDiSpawnService& popups);

    // The base's, then the layout while active.
    void SetupBeforeShow(const std::string& placement, bool isMiniStore) override;
    // Hides every action button, then the base's.
    void SetupBeforeHide() override;
    // Held boosters, the "skins_booster" extra item's badge, or the base's rule.
    [[nodiscard]] bool HasBadge(const Store::StoreBadgesService& badges) const override;

    // Puts every slot into its place and state; throws std::out_of_range when a store item has no
    // config item at its index.
    void UpdateItemsState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnItemClicked(UIBoosterSlotActionButton* action);
    void OnOpenStoredRequested(const std::string& boosterId);
    void ShowInfo(const std::string& boosterId);
    void UpdateItemsAvailableState();

    platform::Ref<UIExtraBoosterItemView> _extraBoosterItemView;
    std::vector<platform::Ref<UIBoosterStoreItem>> _storeItems;
    BoosterController* _controller = nullptr;
    BoosterInventoryService* _inventory = nullptr;
    BoosterStoreSlotStateService* _slots = nullptr;
    Store::BoostersStoreGroupConfig* _groupConfig = nullptr;
    Store::ExtraItemsService* _extraItems = nullptr;
    Menu::IGamePopupDiSpawnService* _popups = nullptr;
    bool _subscribed = false;
    struct ItemSubscriptions {
        platform::Ref<UIBoosterStoreItem> item;
        platform::SubscriptionId clicked = 0;
        platform::SubscriptionId infoClicked = 0;
    };
    std::vector<ItemSubscriptions> _itemTaps;
    std::vector<std::pair<platform::Ref<UIBoosterSlotActionButton>, platform::SubscriptionId>> _openRequests;
    platform::SubscriptionId _amountChanged = 0;
    platform::SubscriptionId _stateChanged = 0;
    platform::SubscriptionId _groupStateChanged = 0;
};

}  // namespace brevok::Boosters
