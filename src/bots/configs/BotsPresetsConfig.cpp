/*
 * Resolves preset ids by a linear search of the catalogue, with the debug preset ahead of it and
 * the fallback behind it.
 */
#include "bots/configs/BotsPresetsConfig.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace brevok::Bots {

// Ignores both switches, so null here means the id is not in the catalogue.
const BaseBotPreset* BotsPresetsConfig::FindPreset(std::string_view presetId) const {
    for (const auto& preset : _botPresets) {
        if (preset->Id == presetId) {
            return preset.get();
        }
    }
    return nullptr;
}

const BaseBotPreset* BotsPresetsConfig::GetBotPreset(std::string_view presetId) const {
    // Comes before the search, so even a known id gets the debug preset, and a null _debugPreset
    // is returned as it is.
    if (_isDebugPresetEnabled) {
        return _debugPreset;
    }
    if (const BaseBotPreset* preset = FindPreset(presetId)) {
        return preset;
    }
    if (_useBotFallback) {
        return _botFallbackPreset;
    }
    throw std::invalid_argument("Bot preset with id " + std::string(presetId) + " not found");
}

void BotsPresetsConfig::PrintPresets() const {
    std::string text;
    for (const auto& preset : _botPresets) {
        text += "\n" + preset->Id;
    }
    platform::Log::Info("BotsPresets", "PrintPresets", text);
}

}  // namespace brevok::Bots
