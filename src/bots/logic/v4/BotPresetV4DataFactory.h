// Draws a V4 bot's settings for one search: the blend toward the aggressive settings by strength
// has no draw; the one draw picks the required fighter advantage. Main thread.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "bots/logic/v4/BotPresetV4.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {
class BotsRandom;
}

namespace brevok::Bots::V4 {

class BotPresetV4DataFactory final {
public:
    using Inject = platform::di::Inject<BotsRandom&>;
    explicit BotPresetV4DataFactory(BotsRandom& botsRandom) : _botsRandom(botsRandom) {}
    BotPresetV4DataFactory(const BotPresetV4DataFactory&) = delete;
    BotPresetV4DataFactory& operator=(const BotPresetV4DataFactory&) = delete;

    [[nodiscard]] BotPresetV4Data CreateData(const BotPresetV4& preset, app::PlayerType owner, float d,
                                             bool isPartialMoveEnabled);
    [[nodiscard]] static BotPresetV4::CalculationSettings LerpSettings(const BotPresetV4& preset, float d);
    [[nodiscard]] static std::vector<float> LerpFightersAdvantagePercents(const std::vector<float>& from,
                                                                          const std::vector<float>& to,
                                                                          float t);
    // Second: one of the first two entries; others: any entry. 0 for an empty list.
    [[nodiscard]] float SampleFightersAdvantage(app::PlayerType owner, const std::vector<float>& advantages);

private:
    BotsRandom& _botsRandom;
};

}  // namespace brevok::Bots::V4
