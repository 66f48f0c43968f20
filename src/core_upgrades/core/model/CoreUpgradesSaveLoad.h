// The settings-store keys of core upgrades, all "core_upgrades." followed by the key. Values are
// written, not committed: the caller's Save commits them with whatever else changed. Main thread.
#pragma once

#include <string>
#include <string_view>

#include "app/types/EUpgradeType.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesSaveLoad {
public:
    static constexpr std::string_view LastCollectedRankKey = "last_collected_rank";
    static constexpr std::string_view SmartAdUpgradeTypeKey = "smart_ad_upgrade_type";

    [[nodiscard]] static std::string GetPrefsKey(std::string_view key);
    static void SaveInt(platform::ISettingsStore& store, int value, std::string_view key);
    [[nodiscard]] static int LoadInt(const platform::ISettingsStore& store, std::string_view key,
                                     int defaultValue);
    // Stored as 1 or 0; returns value.
    static bool SaveBool(platform::ISettingsStore& store, bool value, std::string_view key);
    // True when the stored int is not 0.
    [[nodiscard]] static bool LoadBool(const platform::ISettingsStore& store, std::string_view key,
                                       bool defaultValue);
    static void SaveSmartAdUpgradeType(platform::ISettingsStore& store, app::EUpgradeType type);
    // None when absent.
    [[nodiscard]] static app::EUpgradeType LoadSmartAdUpgradeType(const platform::ISettingsStore& store);
};

}  // namespace brevok::CoreUpgrades
