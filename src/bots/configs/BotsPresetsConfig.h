// The catalogue of bot presets, with the fallback preset for unknown ids and the developer's debug
// preset that, when switched on, answers every lookup. Owns them for the container's life.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bots/configs/BaseBotPreset.h"

namespace brevok::Bots {

class BotsPresetsConfig {
public:
    std::vector<std::shared_ptr<BaseBotPreset>> _botPresets;
    bool _useBotFallback = false;
    const BaseBotPreset* _botFallbackPreset = nullptr;
    bool _isDebugPresetEnabled = false;
    const BaseBotPreset* _debugPreset = nullptr;

    // The debug preset when enabled; else the first with the id; else the fallback when used;
    // else throws std::invalid_argument "Bot preset with id <id> not found".
    [[nodiscard]] const BaseBotPreset* GetBotPreset(std::string_view presetId) const;
    [[nodiscard]] const BaseBotPreset* FindPreset(std::string_view presetId) const;
    // Logs one info message listing every preset.
    void PrintPresets() const;
};

}  // namespace brevok::Bots
