// Checks that every piece of content the daily-operations popup shows exists: a usable gift box for
// every mission number of every operation, the win reward sets of the missions, a look for every
// objective of the missions and of the objective groups, and a look for every modifier of the pool.
// Each gap is logged once with its id; the popup leaves such a mission out instead of stopping.
// Runs on the first menu turn and the first opening, once the balance sheet is applied. Main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class CombatObjectivesVisualConfig;
}
namespace brevok::Gameplays::BattleModifiers {
class BattleModifiersVisualConfig;
}

namespace brevok::App::DailyOperations::Configs {

class DailyOperationsConfig;
class DailyOperationsRewardGiftBoxesConfig;

class DailyOperationsContentCheck final {
public:
    using Inject = platform::di::Inject<const DailyOperationsConfig&, const DailyOperationsRewardGiftBoxesConfig&,
                                        const Gameplays::CombatObjectivesVisualConfig&,
                                        const Gameplays::BattleModifiers::BattleModifiersVisualConfig&>;
    DailyOperationsContentCheck(const DailyOperationsConfig& config,
                                const DailyOperationsRewardGiftBoxesConfig& giftBoxes,
                                const Gameplays::CombatObjectivesVisualConfig& objectivesVisual,
                                const Gameplays::BattleModifiers::BattleModifiersVisualConfig& modifiersVisual)
        : _config(config), _giftBoxes(giftBoxes), _objectivesVisual(objectivesVisual), _modifiersVisual(modifiersVisual) {}
    DailyOperationsContentCheck(const DailyOperationsContentCheck&) = delete;
    DailyOperationsContentCheck& operator=(const DailyOperationsContentCheck&) = delete;

    // Every gap, one line each, naming the operation, mission, objective or modifier.
    [[nodiscard]] static std::vector<std::string> FindGaps(
        const DailyOperationsConfig& config, const DailyOperationsRewardGiftBoxesConfig& giftBoxes,
        const Gameplays::CombatObjectivesVisualConfig& objectivesVisual,
        const Gameplays::BattleModifiers::BattleModifiersVisualConfig& modifiersVisual);

    // Logs the gaps the first time only; returns how many there were.
    int CheckOnce();

private:
    const DailyOperationsConfig& _config;
    const DailyOperationsRewardGiftBoxesConfig& _giftBoxes;
    const Gameplays::CombatObjectivesVisualConfig& _objectivesVisual;
    const Gameplays::BattleModifiers::BattleModifiersVisualConfig& _modifiersVisual;
    bool _checked = false;
    int _gaps = 0;
};

}  // namespace brevok::App::DailyOperations::Configs
