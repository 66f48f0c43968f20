// The inventory screen: arranges the tab strip, the card grid, the equipped-skin previews and the
// colour-panel button, and relays what the cards ask for to the inventory's services. Every showing
// starts on the first tab, refilled and scrolled to the top. While shown it refreshes every card of
// every open grid (the main grid and the colour popup's) and the previews whenever a card may show
// something new: an upgrade or unlock, the upgrade currency, a rewarded ad that loaded or finished,
// the ad access, an equip made elsewhere. A successful upgrade or unlock of a card in view pulses its
// status and plays the "upgrade" sound once; hiding the screen completes a running pulse. Template
// fields: view (the screen's View, its own when not set), tabsView, gridView, itemPreviewers,
// previewers, colorPanelController. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/ui/UIInventoryItemsViewGroup.h"

namespace platform {
class ComponentRegistry;
class TweenManager;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Quenby::Currencies {
class Currency;
}

namespace Quenby::SkinSystem {
class Skin;
class SkinSystem;
}  // namespace Quenby::SkinSystem

namespace brevok::Inventory {

class IInventoryPopupSpawnService;
class IInventoryPopupsController;
class IInventoryRewardedAds;
class InventoryAdsAccessService;
class InventoryItemUnlockController;
class InventoryItemUpgradeController;
class InventoryItemsController;
class InventorySeenStateController;
class UIGridInventoryItemsView;
class UIInventoryColorPanelController;
class UIInventoryColorPanelPopup;
class UIInventoryItemPreviewController;
class UIInventoryTabView;
class UIInventoryTabsView;
class UIPreviewerWidget;

class UIInventoryView final : public platform::Component {
public:
    static constexpr const char* UpgradeSound = "upgrade";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IInventoryRewardedAds& adsRewardsService, InventoryAdsAccessService& adsAccessService,
                   InventorySeenStateController& inventorySeenStateController,
                   InventoryItemUpgradeController& itemUpgradeController,
                   InventoryItemUnlockController& itemUnlockController, InventoryItemsController& itemsController,
                   IInventoryPopupsController& inventoryPopupsController,
                   IInventoryPopupSpawnService& popupSpawnService, Quenby::SkinSystem::SkinSystem& skinSystem,
                   platform::TweenManager& tweens);

    // Refreshes every card of every grid, then the previews.
    void UpdateItemsSkinData();

    [[nodiscard]] UIInventoryTabsView* TabsView() const { return _tabsView.Get(); }
    [[nodiscard]] UIGridInventoryItemsView* GridView() const { return _gridView.Get(); }
    [[nodiscard]] UIInventoryColorPanelPopup* ColorPanelPopup() const { return _colorPanelPopup.Get(); }
    [[nodiscard]] const UIInventoryItemsViewGroup& ItemsViewGroup() const { return _itemsViewGroup; }

    platform::Ref<platform::View> _view;
    platform::Ref<UIInventoryTabsView> _tabsView;
    platform::Ref<UIGridInventoryItemsView> _gridView;
    std::vector<platform::Ref<UIInventoryItemPreviewController>> _itemPreviewers;
    std::vector<platform::Ref<UIPreviewerWidget>> _previewers;
    platform::Ref<UIInventoryColorPanelController> _colorPanelController;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void SubscribeServices();
    void UnsubscribeServices();
    void OnCurrentTabChanged(UIInventoryTabView& tab);
    void OnTabClicked(UIInventoryTabView& tab);
    void ApplyGridGeometry(UIInventoryTabView& tab);
    void OnItemClicked(BaseUIInventoryItem& card);
    void SelectItem(BaseUIInventoryItem& card);
    void MarkSeen(BaseUIInventoryItem& card);
    void OnItemUpgradeClicked(BaseUIInventoryItem& card);
    void OnItemRewardRequested(BaseUIInventoryItem& card, app::ECostType costType, std::int32_t cost);
    void OnItemUnlockRequested(BaseUIInventoryItem& card, app::ECostType costType, std::int32_t cost);
    void OnItemChanged(const Skins::BrevokSkin& skin, bool success);
    void OnSkinSelected(Quenby::SkinSystem::Skin& skin);
    void UpdatePreviews();
    void OnColorPanelClicked();
    void OnColorPanelPopupHideStarted();
    void DropColorPanelPopup();

    IInventoryRewardedAds* _adsRewardsService = nullptr;
    InventoryAdsAccessService* _adsAccessService = nullptr;
    InventorySeenStateController* _inventorySeenStateController = nullptr;
    InventoryItemUpgradeController* _itemUpgradeController = nullptr;
    InventoryItemUnlockController* _itemUnlockController = nullptr;
    InventoryItemsController* _itemsController = nullptr;
    IInventoryPopupsController* _inventoryPopupsController = nullptr;
    IInventoryPopupSpawnService* _popupSpawnService = nullptr;
    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    platform::TweenManager* _tweens = nullptr;

    UIInventoryItemsViewGroup _itemsViewGroup;
    Quenby::Currencies::Currency* _upgradeCurrency = nullptr;
    platform::SubscriptionId _currencyChanged = 0;
    platform::Ref<UIInventoryColorPanelPopup> _colorPanelPopup;
    platform::SubscriptionId _colorPanelPopupHideStarted = 0;
    // The view, strip, group and button: from waking to destruction.
    platform::SubscriptionBag _subscriptions;
    // The services: while shown.
    platform::SubscriptionBag _serviceSubscriptions;
    // Reused by every preview refresh.
    std::vector<Quenby::SkinSystem::Skin*> _currentSkins;
    bool _awake = false;
};

}  // namespace brevok::Inventory
