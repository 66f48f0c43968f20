// The skin level of a bot in a daily-operations battle: the day's snapshot level of the skin's kind,
// times the mission's multiplier for that kind, times the bot skin's rarity modifier, each product
// rounded down; never below 1. A snapshot without the kind throws std::logic_error. Main thread.
#pragma once

#include "bots/skins/BotSkinsRegistry.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {
class BotSkinsUpgradesConfig;
}
namespace brevok::App::DailyOperations::Configs {
struct DailyOperationsBotSkinLevelMultipliers;
}
namespace brevok::App::DailyOperations::Data {
struct DailyOperationsPlayerSkinsSnapshot;
}

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBotSkinLevelResolver final {
public:
    using Inject = platform::di::Inject<Bots::BotSkinsUpgradesConfig&>;
    explicit DailyOperationsBotSkinLevelResolver(Bots::BotSkinsUpgradesConfig& config)
        : _botSkinsUpgradesConfig(config) {}

    [[nodiscard]] int Resolve(const Bots::BotSkin& botSkin,
                              const Data::DailyOperationsPlayerSkinsSnapshot& snapshot,
                              const Configs::DailyOperationsBotSkinLevelMultipliers& multipliers) const;

private:
    Bots::BotSkinsUpgradesConfig& _botSkinsUpgradesConfig;
};

}  // namespace brevok::App::DailyOperations::Gameplay
