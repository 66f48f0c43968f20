// The skin card: draws one inventory snapshot through its widgets and relays taps to whoever placed
// it; it decides nothing beyond which widgets show. Any part may be missing from a template.
// Fields: "silentSelect" (a tap equips at once), "instantSelectAfterGet", "statusWidget",
// "skinVisualWidget", "itemDataWidgets", "notificatorWidget", "itemButton", "upgradeButton",
// "getRewardWidget", "unlockWidget" (nodes with a UIInventoryRewardButton).
#pragma once

#include <vector>

#include "app/types/ECostType.h"
#include "battle/stats/ColorPalette.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/BaseUIInventoryItem.h"

namespace platform {
class Button;
}

namespace brevok::Inventory {

class IInventoryRewardButton;
class UIBaseInventoryItemWidget;
class UIInventoryItemStatusWidget;
class UINotificatorInventoryItemWidget;
class UISkinVisualInventoryItemWidget;

class UIInventoryItem final : public BaseUIInventoryItem {
public:
    [[nodiscard]] bool SilentSelect() const { return _silentSelect; }
    [[nodiscard]] bool InstantSelectAfterGet() const { return _instantSelectAfterGet; }
    [[nodiscard]] UIInventoryItemStatusWidget* StatusWidget() const { return _statusWidget.Get(); }
    [[nodiscard]] UISkinVisualInventoryItemWidget* SkinVisualWidget() const {
        return _skinVisualWidget.Get();
    }
    [[nodiscard]] UINotificatorInventoryItemWidget* NotificatorWidget() const {
        return _notificatorWidget.Get();
    }
    [[nodiscard]] const Inventory::SkinData& SkinData() const override { return _skinData; }

    // Draws the record with the palette, shows the badge when unseen and tells the reward buttons'
    // ad placement the skin's type ("fighter", "building", ...) and id.
    void Setup(const Inventory::SkinData& data, const Gameplays::ColorPalette& palette) override;
    // Redraws every widget and the status from the record, then raises SkinDataUpdated.
    void SetSkinData(const Inventory::SkinData& data) override;
    // Shows the badge when active and the skin is unlocked.
    void SetNotifyState(bool active);
    void SetSkinVisual(const Inventory::SkinData& data, const Gameplays::ColorPalette& palette);
    void SetAdsButtonActive(bool active);
    // Names the card's object after its skin's id, so a script finds the card by its skin.
    void NameAfterSkin();

    // Clicked, UpgradeClicked, RewardRequested and UnlockRequested are the card contract's.
    platform::Event<UIInventoryItem&> SkinDataUpdated;

    bool _silentSelect = false;
    bool _instantSelectAfterGet = false;
    platform::Ref<UIInventoryItemStatusWidget> _statusWidget;
    platform::Ref<UISkinVisualInventoryItemWidget> _skinVisualWidget;
    std::vector<platform::Ref<UIBaseInventoryItemWidget>> _itemDataWidgets;
    platform::Ref<UINotificatorInventoryItemWidget> _notificatorWidget;
    platform::Ref<platform::Button> _itemButton;
    platform::Ref<platform::Button> _upgradeButton;
    platform::Ref<IInventoryRewardButton> _getRewardWidget;
    platform::Ref<IInventoryRewardButton> _unlockWidget;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Inventory::SkinData _skinData;
    platform::SubscriptionId _itemClicked = 0;
    platform::SubscriptionId _upgradeClicked = 0;
    platform::SubscriptionId _rewardRequested = 0;
    platform::SubscriptionId _unlockRequested = 0;
};

}  // namespace brevok::Inventory
