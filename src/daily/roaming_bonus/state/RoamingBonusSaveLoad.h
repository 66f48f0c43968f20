// The drone's saved values: every key is "roaming_bonus." followed by the key given. Dates are saved
// in the date-time text of saved records; a missing or unreadable date reads as the minimum
// date-time, a missing int as 0. Lists are saved as {"Items": [...]}; an empty or unreadable text
// reads as an empty list (an unreadable one is logged). A Save... only sets the value; the callers
// commit each change with one store Save. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/time/DateTime.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RoamingBonus {

class RoamingBonusSaveLoad {
public:
    static constexpr std::string_view Prefix = "roaming_bonus";

    [[nodiscard]] static std::string GetPrefsKey(std::string_view key);
    static void SaveInt(platform::ISettingsStore& store, std::string_view key, int value);
    [[nodiscard]] static int LoadInt(const platform::ISettingsStore& store, std::string_view key);
    static void SaveDateTime(platform::ISettingsStore& store, std::string_view key,
                             const app::DateTime& value);
    [[nodiscard]] static app::DateTime LoadDateTime(const platform::ISettingsStore& store,
                                                    std::string_view key);
    static void SaveList(platform::ISettingsStore& store, std::string_view key,
                         const std::vector<std::string>& list);
    [[nodiscard]] static std::vector<std::string> LoadList(const platform::ISettingsStore& store,
                                                           std::string_view key);
};

}  // namespace brevok::RoamingBonus
