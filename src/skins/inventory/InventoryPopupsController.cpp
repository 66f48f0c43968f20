/*
 * Opens the inventory's popups and decides whether a blocked upgrade leads to a mini shop offer.
 * The plain methods start the async ones and drop their result; the async ones build or take a
 * snapshot, spawn a popup by name and wait for it. A popup that cannot be spawned ends the flow
 * early with an empty result instead of an exception.
 */
#include "skins/inventory/InventoryPopupsController.h"

#include <string>

#include "economy/currencies/Currency.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "skins/inventory/IInventoryMiniShopPopups.h"
#include "skins/inventory/IInventoryPopupSpawnService.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/info/UINotEnoughResourcesPopup.h"
#include "skins/inventory/info/UISkinPreviewAndInfoPopup.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::Inventory {
namespace {

template <class T>
T* Spawn(IInventoryPopupSpawnService& popups, std::string_view name) {
    platform::Popup* popup = popups.SpawnPopup(name);
    // A popup that exists but lacks the component T ends as null too, with the same log entry as a
    // failed spawn.
    T* component = popup != nullptr ? popup->GetGameObject().GetComponent<T>() : nullptr;
    if (component == nullptr) {
        platform::Log::Error("InventoryPopupsController", "Spawn", "no popup " + std::string(name));
    }
    return component;
}

}  // namespace

void InventoryPopupsController::ShowSkinInfoPopup(const Skins::BrevokSkin& skin) {
    ShowSkinInfoPopupAsync(skin).Forget();
}

void InventoryPopupsController::TryShowMiniShopForUpgrade(const SkinData& data) {
    TryShowMiniShopForUpgradeAsync(data).Forget();
}

platform::Task<void> InventoryPopupsController::ShowSkinInfoPopupAsync(const Skins::BrevokSkin& skin) {
    // Not a coroutine itself: the snapshot is made before this returns, and the task then owns it.
    return ShowSkinInfoPopupAsync(_skinDataProvider.CreateDataFor(skin));
}

// The snapshot is taken by value because the coroutine outlives the call; a reference could dangle
// once the popup is awaited. The skin it points to must still live until then.
platform::Task<void> InventoryPopupsController::ShowSkinInfoPopupAsync(SkinData data) {
    if (data.Skin == nullptr) {
        co_return;
    }
    const bool leader = data.Skin->GetSkinType() == Quenby::SkinSystem::SkinType::Leader;
    auto* popup = Spawn<UISkinPreviewAndInfoPopup>(_popupSpawnService,
                                                   leader ? LEADER_SKIN_INFO_POPUP : SKIN_INFO_POPUP);
    if (popup == nullptr) {
        co_return;
    }
    co_await popup->Show(data, _skinPaletteProvider.GetPlayerColorPalette(),
                         _skinsRarityStylesConfig.GetStyle(data.Skin->Rarity()));
}

platform::Task<bool> InventoryPopupsController::ShowSkinNotEnoughResourcesPopupAsync(SkinData data) {
    auto* popup = Spawn<UINotEnoughResourcesPopup>(_popupSpawnService, NOT_ENOUGH_RESOURCES_POPUP);
    if (popup == nullptr) {
        co_return false;
    }
    try {
        // The await has to stay inside the try: handing the task on without it would let the
        // cancellation pass the catch and reach the caller.
        co_return co_await popup->ShowAsync(data, _skinPaletteProvider.GetColorPaletteFor(data.Skin));
    } catch (const platform::OperationCanceledError&) {
        // Closed without the store.
        co_return false;
    }
}

platform::Task<app::EUIFlowExitReason> InventoryPopupsController::TryShowMiniShopForUpgradeAsync(
    SkinData data) {
    // NONE stands for no offer made: the shop is switched off, or there is no further level to
    // buy.
    if (!_inventoryConfig.RemoteConfigData().IsMinishopEnabled || data.IsMaxLevelReached ||
        data.Skin == nullptr) {
        co_return app::EUIFlowExitReason::NONE;
    }
    // Fragments come before currency, and one call makes at most one offer. A skin short of both
    // gets the shard popup, or nothing when that is unavailable; the currency offer is not tried
    // as a substitute.
    if (!data.IsUpgradeByFragmentsAvailable) {
        if (!_miniShopPopups.IsShardPopupAvailable()) {
            co_return app::EUIFlowExitReason::NONE;
        }
        co_return co_await _miniShopPopups.ShowShardPopupAsync(data.Skin->Id());
    }
    // An open ad path is the offer: the player is expected to use the ad button.
    if (data.IsUpgradeByAdsAvailable || data.IsUpgradeBySoftAvailable) {
        co_return app::EUIFlowExitReason::NONE;
    }
    Quenby::Currencies::Currency* currency = _inventoryItemUpgradeController.UpgradeCurrency();
    // Reached with the fragments held and the currency short, so the currency is the one part left
    // to offer.
    if (currency == nullptr || !_miniShopPopupController.IsAvailableForCurrency(currency->Id())) {
        co_return app::EUIFlowExitReason::NONE;
    }
    co_return co_await _miniShopPopups.ShowCurrencyPopupAsync(currency->Id());
}

}  // namespace brevok::Inventory
