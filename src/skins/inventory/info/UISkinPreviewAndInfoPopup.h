// The skin info popup: the skin's art, title, rarity and level, its stats with the next level's
// values, and the equip and upgrade buttons. Show fills it from a snapshot and completes when the
// popup starts hiding. While it shows it redraws from a fresh snapshot when its skin is equipped
// (Equip) or upgraded (Upgrade; a failed reward upgrade redraws the kept snapshot), and when the
// upgrade currency changes (no animation); other skins' events are ignored. Upgrade pays with
// fragments and currency when the snapshot holds both, else asks the inventory's popups for the
// mini shop: NAVIGATE hides this popup, CANCEL keeps it, NONE with fragments still short opens the
// not-enough popup, whose store choice hides this one. Fields: popup (its own Popup when not set),
// stateWidgets (UIBaseInventoryItemWidget paths), previewAndInfoWidgets
// (BaseSkinPreviewAndInfoWidget paths), previewWidget, buttonsWidget. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "app/types/ECostType.h"
#include "battle/stats/ColorPalette.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"
#include "skins/inventory/ui/ItemAnimationType.h"

namespace platform {
class Popup;
class TweenManager;
}  // namespace platform

namespace Quenby::Currencies {
class Currency;
}

namespace Quenby::SkinSystem {
class Skin;
class SkinSystem;
}  // namespace Quenby::SkinSystem

namespace brevok::Skins {
class SkinsInventoryAnalytics;
struct SkinRarityStyleConfig;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class BaseSkinPreviewAndInfoWidget;
class InventoryItemUpgradeController;
class InventoryPopupsController;
class SkinDataProvider;
class UIBaseInventoryItemWidget;
class UISkinPreviewAndInfoButtonsWidget;
class UISkinPreviewAndInfoPreviewWidget;

class UISkinPreviewAndInfoPopup final : public platform::Component {
public:
    void Construct(InventoryItemUpgradeController& upgradeController, SkinDataProvider& skinDataProvider,
                   Quenby::SkinSystem::SkinSystem& skinSystem, InventoryPopupsController& popupsController,
                   Skins::SkinsInventoryAnalytics& analytics, platform::TweenManager& tweens);

    // Fills the popup and shows it; the task completes when the popup starts hiding. style may be null.
    platform::Task<void> Show(const SkinData& data, const Gameplays::ColorPalette& palette,
                              const Skins::SkinRarityStyleConfig* style);
    void Hide();
    // The snapshot drawn last.
    [[nodiscard]] const SkinData& CurrentSkinData() const { return _currentSkinData; }

    platform::Ref<platform::Popup> _uiPopup;
    std::vector<platform::Ref<UIBaseInventoryItemWidget>> _stateWidgets;
    std::vector<platform::Ref<BaseSkinPreviewAndInfoWidget>> _previewAndInfoWidgets;
    platform::Ref<UISkinPreviewAndInfoPreviewWidget> _previewWidget;
    platform::Ref<UISkinPreviewAndInfoButtonsWidget> _buttonsWidget;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static platform::Task<void> UpgradeFlowAsync(platform::Ref<UISkinPreviewAndInfoPopup> self,
                                                 InventoryPopupsController& popups, SkinData shown);

    void ResolvePopup();
    void OnShowStarted();
    void OnHideStarted();
    void UnsubscribeServices();
    void OnEquipClicked();
    void OnUpgradeClicked();
    void OnUpgradeRequested(app::ECostType costType, int amount);
    void OnSkinSelected(Quenby::SkinSystem::Skin& skin);
    void OnUpgradeCompleted(const Skins::BrevokSkin& skin, bool success);
    void OnCurrencyChanged();
    void Rebuild(ItemAnimationType type);
    void Redraw(const SkinData& data, ItemAnimationType type);

    InventoryItemUpgradeController* _upgradeController = nullptr;
    SkinDataProvider* _skinDataProvider = nullptr;
    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    InventoryPopupsController* _popupsController = nullptr;
    Skins::SkinsInventoryAnalytics* _analytics = nullptr;
    platform::TweenManager* _tweens = nullptr;

    std::optional<platform::TaskCompletionSource<void>> _showCompletionSource;
    SkinData _currentSkinData;
    Quenby::Currencies::Currency* _upgradeCurrency = nullptr;
    bool _servicesSubscribed = false;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _equipClicked = 0;
    platform::SubscriptionId _upgradeClicked = 0;
    platform::SubscriptionId _upgradeRequested = 0;
    platform::SubscriptionId _upgradeCompleted = 0;
    platform::SubscriptionId _skinSelected = 0;
    platform::SubscriptionId _currencyChanged = 0;
};

}  // namespace brevok::Inventory
