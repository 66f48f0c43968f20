/*
 * Keeps one skin snapshot on screen and reacts to buttons, services and the popup's own show and
 * hide events. Show stores the snapshot, wakes the popup, subscribes to the services and draws.
 * Later events go through Rebuild, which fetches a new snapshot, and Redraw, which pushes it into
 * the widgets with or without a tween sequence. Service subscriptions last from show to hide,
 * button ones from enable to disable, popup ones from Awake to OnDestroy. Construct has to run
 * before Show, or the services aren't subscribed and clicks do nothing.
 */
#include "skins/inventory/info/UISkinPreviewAndInfoPopup.h"

#include "economy/currencies/Currency.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Popup.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/InventoryPopupsController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/info/BaseSkinPreviewAndInfoWidget.h"
#include "skins/inventory/info/UISkinPreviewAndInfoParts.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsAnalytics.h"

namespace brevok::Inventory {

void UISkinPreviewAndInfoPopup::Construct(InventoryItemUpgradeController& upgradeController,
                                          SkinDataProvider& skinDataProvider,
                                          Quenby::SkinSystem::SkinSystem& skinSystem,
                                          InventoryPopupsController& popupsController,
                                          Skins::SkinsInventoryAnalytics& analytics,
                                          platform::TweenManager& tweens) {
    _upgradeController = &upgradeController;
    _skinDataProvider = &skinDataProvider;
    _skinSystem = &skinSystem;
    _popupsController = &popupsController;
    _analytics = &analytics;
    _tweens = &tweens;
}

void UISkinPreviewAndInfoPopup::ResolvePopup() {
    if (_uiPopup.Get() == nullptr) {
        _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
}

platform::Task<void> UISkinPreviewAndInfoPopup::Show(const SkinData& data,
                                                     const Gameplays::ColorPalette& palette,
                                                     const Skins::SkinRarityStyleConfig* style) {
    // A second Show completes the first caller's task normally rather than cancelling it, so that
    // caller sees the same outcome as a hide.
    if (_showCompletionSource) {
        _showCompletionSource->TrySetResult();
    }
    _showCompletionSource.emplace();
    _currentSkinData = data;
    // A popup spawns inactive: showing it first wakes its parts, so they are drawn awake.
    ResolvePopup();
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
    // Called directly because ShowStarted is heard only once Awake has subscribed; if the event
    // did arrive, the flag in OnShowStarted makes this a no-op.
    OnShowStarted();
    if (UISkinPreviewAndInfoPreviewWidget* preview = _previewWidget.Get()) {
        preview->SetSkinData(data, palette, style);
    }
    for (const auto& ref : _previewAndInfoWidgets) {
        if (BaseSkinPreviewAndInfoWidget* widget = ref.Get()) {
            widget->SetSkinData(data);
        }
    }
    for (const auto& ref : _stateWidgets) {
        if (UIBaseInventoryItemWidget* widget = ref.Get()) {
            widget->SetSkinData(data);
        }
    }
    return _showCompletionSource->Task();
}

void UISkinPreviewAndInfoPopup::Hide() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

void UISkinPreviewAndInfoPopup::Awake() {
    ResolvePopup();
    if (platform::Popup* popup = _uiPopup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
}

void UISkinPreviewAndInfoPopup::OnEnable() {
    if (UISkinPreviewAndInfoButtonsWidget* buttons = _buttonsWidget.Get()) {
        _equipClicked = buttons->EquipClicked.Subscribe([this] { OnEquipClicked(); });
        _upgradeClicked = buttons->UpgradeClicked.Subscribe([this] { OnUpgradeClicked(); });
        _upgradeRequested = buttons->UpgradeRequested.Subscribe(
            [this](app::ECostType costType, int amount) { OnUpgradeRequested(costType, amount); });
    }
}

void UISkinPreviewAndInfoPopup::OnDisable() {
    if (UISkinPreviewAndInfoButtonsWidget* buttons = _buttonsWidget.Get()) {
        buttons->EquipClicked.Unsubscribe(_equipClicked);
        buttons->UpgradeClicked.Unsubscribe(_upgradeClicked);
        buttons->UpgradeRequested.Unsubscribe(_upgradeRequested);
    }
    _equipClicked = _upgradeClicked = _upgradeRequested = 0;
}

void UISkinPreviewAndInfoPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    UnsubscribeServices();
    if (_tweens != nullptr) {
        // Redraw's sequences carry this object's tag, so none keeps running on the widgets after
        // it is gone.
        _tweens->Kill(platform::TweenTag(this));
    }
    // Whoever waits for the popup is told it is gone.
    if (_showCompletionSource) {
        _showCompletionSource->TrySetResult();
    }
}

void UISkinPreviewAndInfoPopup::OnShowStarted() {
    // The flag goes up only when both services exist, which lets UnsubscribeServices use them
    // unchecked.
    if (_servicesSubscribed || _upgradeController == nullptr || _skinSystem == nullptr) {
        return;
    }
    _servicesSubscribed = true;
    // Kept so that unsubscribing reaches the same currency object subscribed here, whatever
    // UpgradeCurrency would return by then.
    _upgradeCurrency = _upgradeController->UpgradeCurrency();
    _upgradeCompleted = _upgradeController->UpgradeCompleted.Subscribe(
        [this](const Skins::BrevokSkin& skin, bool success) { OnUpgradeCompleted(skin, success); });
    _skinSelected =
        _skinSystem->SkinSelected.Subscribe([this](Quenby::SkinSystem::Skin& skin) { OnSkinSelected(skin); });
    if (_upgradeCurrency != nullptr) {
        _currencyChanged = _upgradeCurrency->Changed.Subscribe(
            [this](Quenby::Currencies::Currency&, double) { OnCurrencyChanged(); });
    }
}

void UISkinPreviewAndInfoPopup::OnHideStarted() {
    // Done before the task completes, so code resumed by the task finds a popup that no longer
    // reacts to the services.
    UnsubscribeServices();
    if (_showCompletionSource) {
        _showCompletionSource->TrySetResult();
    }
}

void UISkinPreviewAndInfoPopup::UnsubscribeServices() {
    if (!_servicesSubscribed) {
        return;
    }
    _servicesSubscribed = false;
    _upgradeController->UpgradeCompleted.Unsubscribe(_upgradeCompleted);
    _skinSystem->SkinSelected.Unsubscribe(_skinSelected);
    if (_upgradeCurrency != nullptr) {
        _upgradeCurrency->Changed.Unsubscribe(_currencyChanged);
    }
    _upgradeCompleted = _skinSelected = _currencyChanged = 0;
}

void UISkinPreviewAndInfoPopup::OnEquipClicked() {
    // The snapshot holds a const pointer, while SelectSkin needs a mutable skin. Nothing is
    // redrawn here: that is left to the SkinSelected event and OnSkinSelected.
    auto* skin = const_cast<Skins::BrevokSkin*>(_currentSkinData.Skin);
    if (skin == nullptr || _skinSystem == nullptr) {
        return;
    }
    _skinSystem->SelectSkin(*skin, true);
    if (_analytics != nullptr) {
        _analytics->TrackArmoryTake(*skin, _currentSkinData.LevelNumber);
    }
}

void UISkinPreviewAndInfoPopup::OnUpgradeClicked() {
    if (_upgradeController == nullptr || _popupsController == nullptr || _currentSkinData.Skin == nullptr) {
        return;
    }
    // Both parts must be covered to pay directly. With fragments in hand but currency short, or
    // the reverse, the flow below takes over and starts with the mini shop.
    if (_currentSkinData.IsUpgradeByFragmentsAvailable && _currentSkinData.IsUpgradeBySoftAvailable) {
        _upgradeController->UpgradeByCurrency(_currentSkinData);
        return;
    }
    // Nobody awaits the flow, so it gets a Ref to this popup and its own copy of the snapshot
    // rather than relying on this object staying alive.
    UpgradeFlowAsync(platform::Ref<UISkinPreviewAndInfoPopup>(*this), *_popupsController, _currentSkinData)
        .Forget();
}

// Static, so no step can touch the popup without going through self, which is looked up again
// after each wait because the popup may have been destroyed meanwhile. The popups controller is a
// plain reference and must outlive the flow.
platform::Task<void> UISkinPreviewAndInfoPopup::UpgradeFlowAsync(
    platform::Ref<UISkinPreviewAndInfoPopup> self, InventoryPopupsController& popups, SkinData shown) {
    try {
        const app::EUIFlowExitReason reason = co_await popups.TryShowMiniShopForUpgradeAsync(shown);
        UISkinPreviewAndInfoPopup* popup = self.Get();
        if (popup == nullptr) {
            co_return;
        }
        if (reason == app::EUIFlowExitReason::NAVIGATE) {
            popup->Hide();
            co_return;
        }
        // Reads the live snapshot, not shown, since a currency change or upgrade during the wait
        // may have rebuilt it. NONE with fragments available by now therefore ends the flow
        // without a second popup.
        if (reason != app::EUIFlowExitReason::NONE || popup->_currentSkinData.IsUpgradeByFragmentsAvailable) {
            co_return;
        }
        // If this wait is cancelled, the catch below ends the flow quietly and this popup stays
        // open.
        const bool wentToStore =
            co_await popups.ShowSkinNotEnoughResourcesPopupAsync(popup->_currentSkinData);
        if (UISkinPreviewAndInfoPopup* still = self.Get(); still != nullptr && wentToStore) {
            still->Hide();
        }
    } catch (const platform::OperationCanceledError&) {
    }
}

void UISkinPreviewAndInfoPopup::OnUpgradeRequested(app::ECostType costType, int amount) {
    if (_upgradeController != nullptr && _currentSkinData.Skin != nullptr) {
        _upgradeController->UpgradeItemWithSpendFragments(_currentSkinData, costType, amount);
    }
}

void UISkinPreviewAndInfoPopup::OnSkinSelected(Quenby::SkinSystem::Skin& skin) {
    // Compares addresses, so the very same skin object counts, not an equal one; the cast brings
    // both pointers to the base type.
    if (&skin == static_cast<const Quenby::SkinSystem::Skin*>(_currentSkinData.Skin)) {
        Rebuild(ItemAnimationType::Equip);
    }
}

void UISkinPreviewAndInfoPopup::OnUpgradeCompleted(const Skins::BrevokSkin& skin, bool success) {
    if (&skin != _currentSkinData.Skin) {
        return;
    }
    if (success) {
        Rebuild(ItemAnimationType::Upgrade);
    } else {
        // No new data is fetched here; None also stops a running animation and draws the widgets
        // straight to the kept state.
        Redraw(_currentSkinData, ItemAnimationType::None);
    }
}

void UISkinPreviewAndInfoPopup::OnCurrencyChanged() {
    Rebuild(ItemAnimationType::None);
}

void UISkinPreviewAndInfoPopup::Rebuild(ItemAnimationType type) {
    if (_skinDataProvider == nullptr || _currentSkinData.Skin == nullptr) {
        return;
    }
    // The provider is asked for the old snapshot's skin before the assignment replaces it, so the
    // popup stays on the same skin.
    _currentSkinData = _skinDataProvider->CreateDataFor(*_currentSkinData.Skin);
    Redraw(_currentSkinData, type);
}

void UISkinPreviewAndInfoPopup::Redraw(const SkinData& data, ItemAnimationType type) {
    if (_tweens != nullptr) {
        // An earlier animation has to stop first, or it could go on writing old values over the
        // ones drawn below.
        _tweens->Kill(platform::TweenTag(this));
    }
    if (UISkinPreviewAndInfoPreviewWidget* preview = _previewWidget.Get()) {
        preview->UpdateSkinData(data);
    }
    // State widgets take their sequence by reference, so without one they get a full SetSkinData
    // instead; the info widgets are passed null.
    if (type == ItemAnimationType::None || _tweens == nullptr) {
        for (const auto& ref : _previewAndInfoWidgets) {
            if (BaseSkinPreviewAndInfoWidget* widget = ref.Get()) {
                widget->UpdateSkinData(data, nullptr, type);
            }
        }
        for (const auto& ref : _stateWidgets) {
            if (UIBaseInventoryItemWidget* widget = ref.Get()) {
                widget->SetSkinData(data);
            }
        }
        return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    // The tag lets the next Redraw, or OnDestroy, find and kill this sequence.
    sequence.SetId(platform::TweenTag(this));
    for (const auto& ref : _previewAndInfoWidgets) {
        if (BaseSkinPreviewAndInfoWidget* widget = ref.Get()) {
            widget->UpdateSkinData(data, &sequence, type);
        }
    }
    for (const auto& ref : _stateWidgets) {
        if (UIBaseInventoryItemWidget* widget = ref.Get()) {
            widget->UpdateSkinData(data, sequence, type);
        }
    }
}

}  // namespace brevok::Inventory
