// Draws a V5 bot's search settings for one search from its preset, with the battle's bots
// generator, in a fixed order, after blending toward the aggressive settings by strength. Main
// thread.
#pragma once

#include <vector>

#include "bots/logic/v5/BotPresetV5.h"
#include "bots/logic/v5/BotPresetV5Data.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {
class BotsRandom;
}

namespace brevok::Bots::BotV5 {

class BotPresetV5DataFactory final {
public:
    using Inject = platform::di::Inject<BotsRandom&>;
    explicit BotPresetV5DataFactory(BotsRandom& botsRandom) : _botsRandom(botsRandom) {}
    BotPresetV5DataFactory(const BotPresetV5DataFactory&) = delete;
    BotPresetV5DataFactory& operator=(const BotPresetV5DataFactory&) = delete;

    // d: the bot's strength against its strongest rival, in percent.
    [[nodiscard]] BotPresetV5Data CreateData(const BotPresetV5& preset, float d, bool isPartialMoveEnabled);

    [[nodiscard]] static BotPresetV5::CalculationSettings LerpSettings(const BotPresetV5& preset, float d);
    [[nodiscard]] static BotPresetV5::BalanceFactors LerpBalanceFactors(
        const BotPresetV5::BalanceFactors& from, const BotPresetV5::BalanceFactors& to, float t);
    [[nodiscard]] static std::vector<BotPresetV5::CommandFactor> LerpCommandFactors(
        const std::vector<BotPresetV5::CommandFactor>& from,
        const std::vector<BotPresetV5::CommandFactor>& to, float t);

private:
    BotPresetV5Data::BalanceFactors SampleBalanceFactors(const BotPresetV5::BalanceFactors& ranges);
    std::vector<BotPresetV5Data::CommandFactor> SampleCommandFactors(
        const std::vector<BotPresetV5::CommandFactor>& entries);

    BotsRandom& _botsRandom;
};

}  // namespace brevok::Bots::BotV5
