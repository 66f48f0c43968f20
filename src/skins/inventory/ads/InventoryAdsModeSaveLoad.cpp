/*
 * Keeps the ad modes' strings in the settings store apart from other settings: Save and Load both
 * build the full name through Key, so a value is found again only when both are given the same
 * short key.
 */
#include "skins/inventory/ads/InventoryAdsModeSaveLoad.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::Inventory {
namespace {

std::string Key(std::string_view key) {
    std::string full(InventoryAdsModeSaveLoad::Prefix);
    full += key;
    return full;
}

}  // namespace

void InventoryAdsModeSaveLoad::Save(platform::ISettingsStore& store, std::string_view key,
                                    std::string_view value) {
    store.SetString(Key(key), value);
}

std::string InventoryAdsModeSaveLoad::Load(const platform::ISettingsStore& store, std::string_view key,
                                           std::string_view defaultValue) {
    return store.GetString(Key(key), defaultValue);
}

}  // namespace brevok::Inventory
