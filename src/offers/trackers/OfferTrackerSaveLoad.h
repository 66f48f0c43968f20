// The saved state of trackers, in the settings store: "offer.<offer id>.<tracker id>.is_satisfied"
// (1 satisfied; anything else reads as not) and a tracker's own int counters under
// "offer.<offer id>.<tracker id>.<key>" (default 0). Every write is committed at once. Two
// conditions of one type in one offer share these keys.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class ISettingsStore;
}

namespace brevok::OfferSystem {

class BaseOfferTrackerConfig;

class OfferTrackerSaveLoad {
public:
    // "offer.<offer id>.<tracker id>.<key>".
    [[nodiscard]] static std::string Key(const BaseOfferTrackerConfig& config, std::string_view offerId,
                                         std::string_view key);

    [[nodiscard]] static bool LoadSatisfiedState(const platform::ISettingsStore& store,
                                                 const BaseOfferTrackerConfig& config,
                                                 std::string_view offerId);
    static void SaveSatisfiedState(platform::ISettingsStore& store, bool satisfied,
                                   const BaseOfferTrackerConfig& config, std::string_view offerId);
    [[nodiscard]] static int LoadTrackerInt(const platform::ISettingsStore& store,
                                            const BaseOfferTrackerConfig& config, std::string_view offerId,
                                            std::string_view key);
    static void SaveTrackerInt(platform::ISettingsStore& store, int value,
                               const BaseOfferTrackerConfig& config, std::string_view offerId,
                               std::string_view key);
};

}  // namespace brevok::OfferSystem
