/*
 * Finds debut presets and profiles by exact id; the first match wins, and the returned pointers
 * stay owned by the catalogue.
 */
#include "bots/debuts/BotDebutConfigs.h"

namespace brevok::Bots {

// Does not look at _isEnabled, so a disabled preset is found too.
const BotDebutPresetConfig* BotDebutsConfig::FindPreset(const std::string& id) const {
    for (const auto& preset : Presets) {
        if (preset->Id == id) {
            return preset.get();
        }
    }
    return nullptr;
}

const BotDebutProfileConfig* BotDebutsConfig::FindProfile(const std::string& id) const {
    for (const auto& profile : Profiles) {
        if (profile->Id == id) {
            return profile.get();
        }
    }
    return nullptr;
}

}  // namespace brevok::Bots
