/*
 * Ties the stars store together: Show activates the object, hands the currency, safes and album
 * data to the child widgets, and then shows the popup. Clicks travel from an item through the
 * items widget to this component, which passes them to the rewards manager or the tooltip manager.
 * Construct has to run before Show for the store to have content. Service and child pointers are
 * tested before use, so a missing one leaves out what depends on it and the rest still runs.
 */
#include "albums/ui/stars_store/UIAlbumStarsStorePopup.h"

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/ui/stars_store/AlbumsStarsStoreRewardsManager.h"
#include "albums/ui/stars_store/AlbumsStarsStoreRewardsPreviewManager.h"
#include "albums/ui/stars_store/UIAlbumStarsAmountCounter.h"
#include "albums/ui/stars_store/UIAlbumStarsStoreDuplicateInfo.h"
#include "albums/ui/stars_store/UIAlbumStarsStoreItemsWidget.h"
#include "albums/ui/stars_store/UIBuySafeStoreItem.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::App::Albums::UI {

void UIAlbumStarsStorePopup::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    // This component receives services through Construct, so it is registered through the
    // injectors, where the store's widgets use the registry directly.
    injectors.Register<UIAlbumStarsStorePopup>(registry, std::string(POPUP_NAME))
        .Field("amountCounter", &UIAlbumStarsStorePopup::_amountCounter)
        .Field("duplicateInfo", &UIAlbumStarsStorePopup::_duplicateInfo)
        .Field("itemsWidget", &UIAlbumStarsStorePopup::_itemsWidget);
}

// Only addresses are kept, so the five services must outlive the popup.
void UIAlbumStarsStorePopup::Construct(AlbumsCurrentRuntimeDataController& runtimeDataController,
                                       AlbumsConfigProvider& configProvider,
                                       AlbumStarsCurrencyProvider& starsCurrencyProvider,
                                       AlbumsStarsStoreRewardsManager& rewardsManager,
                                       AlbumsStarsStoreRewardsPreviewManager& rewardsPreviewManager) {
    _runtimeDataController = &runtimeDataController;
    _configProvider = &configProvider;
    _starsCurrencyProvider = &starsCurrencyProvider;
    _rewardsManager = &rewardsManager;
    _rewardsPreviewManager = &rewardsPreviewManager;
}

void UIAlbumStarsStorePopup::Awake() {
    // _popup is filled here and not by the template, which is why Show activates the object before
    // it reads _popup.
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
}

void UIAlbumStarsStorePopup::OnEnable() {
    Subscribe();
}

void UIAlbumStarsStorePopup::OnDisable() {
    Unsubscribe();
}

void UIAlbumStarsStorePopup::Show() {
    // A spawned popup waits inactive; it wakes when activated.
    GetGameObject().SetActive(true);
    // Both widgets get the same currency, so the amount shown and the buy buttons follow the same
    // updates.
    if (_starsCurrencyProvider != nullptr) {
        if (UIAlbumStarsAmountCounter* counter = _amountCounter.Get()) {
            counter->Setup(_starsCurrencyProvider->Currency());
        }
        if (UIAlbumStarsStoreItemsWidget* items = _itemsWidget.Get()) {
            items->Setup(_starsCurrencyProvider->Currency());
        }
    }
    if (_configProvider != nullptr) {
        // On a first Show the items widget has its currency but no safes until this call. SetData
        // refreshes affordability itself, so the buttons are set before the popup is shown.
        if (UIAlbumStarsStoreItemsWidget* items = _itemsWidget.Get()) {
            items->SetData(_configProvider->ConfigsContainer().SafesDataContainer().Safes(),
                           *_configProvider);
        }
        if (UIAlbumStarsStoreDuplicateInfo* info = _duplicateInfo.Get();
            info != nullptr && _runtimeDataController != nullptr) {
            // The cards take the album as it is at this moment; nothing here follows later changes
            // to it.
            info->SetStickerCards(_runtimeDataController->CurrentRuntimeData(), *_configProvider);
        }
    }
    // OnEnable may have subscribed already during the activation above; the flag then makes this
    // call do nothing.
    Subscribe();
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

void UIAlbumStarsStorePopup::OnBuyClicked(UIBuySafeStoreItem& item) {
    // The pointer leads into the item's own copy of the safe, which the next SetData on that item
    // overwrites.
    const SafeData* safe = item.GetSafeData();
    if (safe == nullptr || _rewardsManager == nullptr) {
        return;
    }
    // The manager checks the price again: the button may have been shown before the stars changed.
    _rewardsManager->TryBuy(*safe, AlbumsStarsStoreRewardsManager::Placement);
}

void UIAlbumStarsStorePopup::OnShowRewardsClicked(UIBuySafeStoreItem& item) {
    if (_rewardsPreviewManager != nullptr) {
        _rewardsPreviewManager->Show(item);
    }
}

void UIAlbumStarsStorePopup::Subscribe() {
    UIAlbumStarsStoreItemsWidget* items = _itemsWidget.Get();
    // If the object is still not active after Show, for example under an inactive parent, nothing
    // is subscribed here and OnEnable does it later.
    if (items == nullptr || _subscribed || !IsActiveAndEnabled()) {
        return;
    }
    _subscribed = true;
    _buyClicked = items->BuyClicked.Subscribe([this](UIBuySafeStoreItem& item) { OnBuyClicked(item); });
    _showRewardsClicked =
        items->ShowRewardsClicked.Subscribe([this](UIBuySafeStoreItem& item) { OnShowRewardsClicked(item); });
}

void UIAlbumStarsStorePopup::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    // Cleared even when the widget is gone, so a later Subscribe can start afresh.
    _subscribed = false;
    if (UIAlbumStarsStoreItemsWidget* items = _itemsWidget.Get()) {
        items->BuyClicked.Unsubscribe(_buyClicked);
        items->ShowRewardsClicked.Unsubscribe(_showRewardsClicked);
    }
}

}  // namespace brevok::App::Albums::UI
