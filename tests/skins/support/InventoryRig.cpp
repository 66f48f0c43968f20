/*
 * Puts the inventory, the skins manager and the vibrations into the economy rig's container and
 * offers shortcuts for changing state in tests. The constructor does nothing but bind; Start runs
 * the container and then links the bots' double to the loaded skins. The other helpers resolve
 * services from that container, so call them after Start.
 */
#include "skins/support/InventoryRig.h"

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "skins/inventory/InventoryInstaller.h"
#include "skins/manager/SkinsManagerInstaller.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace skins_testing {

InventoryRig::InventoryRig(platform::ISettingsStore& store, nlohmann::ordered_json currencies)
    : economy(store, std::move(currencies)) {
    platform::di::Container& c = economy.Container();
    brevok::Skins::SkinsManagerInstaller({"fort", "red"}).InstallBindings(c);
    c.BindInstance<brevok::Skins::IPaletteConfig>(palettes);
    c.BindInstance<brevok::Skins::IBotsSkinsDataProvider>(bots);
    Dravik::Vibrations::VibrationsAssetInstaller({}, {}).InstallBindings(c);
    c.BindInstance<Dravik::Vibrations::IVibrationsWrapper>(haptics);
    c.BindInstance<brevok::MiniShop::IMiniShopPopupController>(miniShop);
    c.BindInstance<brevok::Inventory::IInventoryMiniShopPopups>(miniShopPopups);
    c.BindInstance<brevok::Inventory::IInventoryRewardedAds>(ads);
    c.BindInstance<brevok::Inventory::IInventorySkipits>(skipits);
    brevok::Inventory::InventoryInstaller().InstallBindings(c);
}

void InventoryRig::Start() {
    economy.Start();
    // The collection comes out of the container, so it can't be given to the double earlier. Until
    // this line, the double fills bots with null skins.
    bots.Attach(Get<Quenby::SkinSystem::SkinsConfigsCollection>());
}

void InventoryRig::SetAdsMode(brevok::Inventory::EInventoryAdsMode mode) {
    Get<brevok::Inventory::InventoryConfig>().SetConfigBalance(false, mode, false, false);
}

// The id must name a skin that is a BrevokSkin: the cast result is dereferenced without a null
// check.
brevok::Skins::BrevokSkin& InventoryRig::Skin(std::string_view id) {
    return *dynamic_cast<brevok::Skins::BrevokSkin*>(
        Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin(id));
}

// Goes through Earn and Spend, not a direct write, so the change takes the currency's normal path.
// With 100 Soft, asking for 30 spends 70; asking for 100 does nothing.
void InventoryRig::SetAmount(std::string_view currencyId, double amount) {
    Quenby::Currencies::Currency& currency =
        *Get<Quenby::Currencies::CurrencyManager>().GetCurrency(currencyId);
    if (amount > currency.Amount()) {
        currency.Earn(amount - currency.Amount());
    } else if (amount < currency.Amount()) {
        currency.Spend(currency.Amount() - amount);
    }
}

}  // namespace skins_testing
