// The ad modes' saved values: settings-store strings under "inventory_ads_mode." + key. The SMART
// target skin id lives under the key SmartAdSkinIdKey (empty for none).
#pragma once

#include <string>
#include <string_view>

namespace platform {
class ISettingsStore;
}

namespace brevok::Inventory {

class InventoryAdsModeSaveLoad {
public:
    static constexpr std::string_view Prefix = "inventory_ads_mode.";
    static constexpr std::string_view SmartAdSkinIdKey = "inventory_smart_ad_skin_id";

    // Writes the value under Prefix + key.
    static void Save(platform::ISettingsStore& store, std::string_view key, std::string_view value);
    // The value under Prefix + key, or defaultValue when there is none.
    [[nodiscard]] static std::string Load(const platform::ISettingsStore& store, std::string_view key,
                                          std::string_view defaultValue = {});
};

}  // namespace brevok::Inventory
