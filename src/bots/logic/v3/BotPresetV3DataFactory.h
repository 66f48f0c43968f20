// Makes a V3 bot's settings for one search: the calm settings, or their blend toward the aggressive
// ones by strength. Draws nothing. Stateless.
#pragma once

#include "bots/logic/v3/BotPresetV3.h"
#include "platform/di/Inject.h"

namespace brevok::Bots::V3 {

class BotPresetV3DataFactory final {
public:
    using Inject = platform::di::Inject<>;
    BotPresetV3DataFactory() = default;
    BotPresetV3DataFactory(const BotPresetV3DataFactory&) = delete;
    BotPresetV3DataFactory& operator=(const BotPresetV3DataFactory&) = delete;

    [[nodiscard]] BotPresetV3Data CreateData(const BotPresetV3& preset, float d,
                                             bool isPartialMoveEnabled) const;
    [[nodiscard]] static BotPresetV3::CalculationSettings LerpSettings(const BotPresetV3& preset, float d);
};

}  // namespace brevok::Bots::V3
