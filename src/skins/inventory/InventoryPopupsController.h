// Opens the inventory's popups and holds where a missing resource leads. The info popup opens under
// "UILeaderSkinPreviewAndInfoPopup" for a leader and "UISkinPreviewAndInfoPopup" for any other skin,
// in the player's palette and the rarity's style. For an upgrade that lacks something, with the
// mini shop switched on and the skin below its last level: short fragments open the shard mini shop
// when it is available; otherwise, with neither the currency nor an ad able to pay (an open ad path
// is the offer itself), the currency mini shop when it sells the upgrade currency. Anything else
// answers NONE, after which the info popup shows the not-enough popup for short fragments. A popup
// that cannot be spawned is logged and its flow ends as if closed. Main thread only.
#pragma once

#include <string_view>

#include "app/types/EUIFlowExitReason.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "skins/inventory/IInventoryPopupsController.h"

namespace brevok::Skins {
class SkinsRarityStylesConfig;
}  // namespace brevok::Skins

namespace brevok::MiniShop {
class IMiniShopPopupController;
}

namespace brevok::Inventory {

class IInventoryMiniShopPopups;
class IInventoryPopupSpawnService;
class InventoryConfig;
class InventoryItemUpgradeController;
class SkinDataProvider;
class SkinPaletteProvider;

class InventoryPopupsController final : public IInventoryPopupsController {
public:
    static constexpr std::string_view SKIN_INFO_POPUP = "UISkinPreviewAndInfoPopup";
    static constexpr std::string_view LEADER_SKIN_INFO_POPUP = "UILeaderSkinPreviewAndInfoPopup";
    static constexpr std::string_view NOT_ENOUGH_RESOURCES_POPUP = "UINotEnoughResourcesPopup";

    using Interfaces = platform::di::Interfaces<IInventoryPopupsController>;
    using Inject = platform::di::Inject<IInventoryPopupSpawnService&, SkinPaletteProvider&,
                                        Skins::SkinsRarityStylesConfig&, SkinDataProvider&,
                                        InventoryItemUpgradeController&, InventoryConfig&,
                                        MiniShop::IMiniShopPopupController&, IInventoryMiniShopPopups&>;
    InventoryPopupsController(IInventoryPopupSpawnService& popups, SkinPaletteProvider& palettes,
                              Skins::SkinsRarityStylesConfig& rarityStyles,
                              SkinDataProvider& skinDataProvider,
                              InventoryItemUpgradeController& upgradeController, InventoryConfig& config,
                              MiniShop::IMiniShopPopupController& miniShop,
                              IInventoryMiniShopPopups& miniShopPopups)
        : _popupSpawnService(popups),
          _skinPaletteProvider(palettes),
          _skinsRarityStylesConfig(rarityStyles),
          _skinDataProvider(skinDataProvider),
          _inventoryItemUpgradeController(upgradeController),
          _inventoryConfig(config),
          _miniShopPopupController(miniShop),
          _miniShopPopups(miniShopPopups) {}
    InventoryPopupsController(const InventoryPopupsController&) = delete;
    InventoryPopupsController& operator=(const InventoryPopupsController&) = delete;

    void ShowSkinInfoPopup(const Skins::BrevokSkin& skin) override;
    void TryShowMiniShopForUpgrade(const SkinData& data) override;

    // The popup of the skin's fresh snapshot; completes when it starts hiding.
    platform::Task<void> ShowSkinInfoPopupAsync(const Skins::BrevokSkin& skin);
    platform::Task<void> ShowSkinInfoPopupAsync(SkinData data);
    // True when the player chose the store; false when the popup closed otherwise.
    platform::Task<bool> ShowSkinNotEnoughResourcesPopupAsync(SkinData data);
    // How the mini shop's flow for what the upgrade lacks ended; NONE when none opened.
    platform::Task<app::EUIFlowExitReason> TryShowMiniShopForUpgradeAsync(SkinData data);

private:
    IInventoryPopupSpawnService& _popupSpawnService;
    SkinPaletteProvider& _skinPaletteProvider;
    Skins::SkinsRarityStylesConfig& _skinsRarityStylesConfig;
    SkinDataProvider& _skinDataProvider;
    InventoryItemUpgradeController& _inventoryItemUpgradeController;
    InventoryConfig& _inventoryConfig;
    MiniShop::IMiniShopPopupController& _miniShopPopupController;
    IInventoryMiniShopPopups& _miniShopPopups;
};

}  // namespace brevok::Inventory
