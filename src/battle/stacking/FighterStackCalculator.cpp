/*
 * Derives a level's base stack from its owners' spawn rates and the stacking settings. Level
 * events lead to Recalculate, which finds the lowest positive production and gives it to
 * BaseStackFor; the result is kept until the next event.
 */
#include "battle/stacking/FighterStackCalculator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/types/EUpgradeType.h"
#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

FighterStackCalculator::FighterStackCalculator(VisualStackingConfigWrapper& config, StatsController& stats,
                                               ILevelController* levelController)
    : _config(config), _stats(stats), _levelController(levelController) {}

void FighterStackCalculator::Initialize() {
    // The controller is optional; without it nothing is subscribed and the base stack stays 0.
    if (!_levelController) {
        return;
    }
    _loadedSubscription =
        _levelController->LevelLoaded.Subscribe([this](LevelInfo& level) { Recalculate(level); });
    _changedSubscription = _levelController->LevelChanged.Subscribe(
        [this](const std::string&, LevelInfo& level) { Recalculate(level); });
}

void FighterStackCalculator::Dispose() {
    if (_levelController) {
        _levelController->LevelLoaded.Unsubscribe(_loadedSubscription);
        _levelController->LevelChanged.Unsubscribe(_changedSubscription);
    }
}

int FighterStackCalculator::BaseStackFor(float minProductionPerSecond, int visualCap, float windowSeconds) {
    // With 50 units per second, a 2 second window and a cap of 20, 100 units are expected, the
    // ratio is 5 and the stack becomes 8.
    const double product = std::ceil(static_cast<double>(minProductionPerSecond) * windowSeconds);
    // A product that does not fit an int becomes INT_MIN, which passes the cap test below and
    // gives 1. With a 2 second window, that happens when no owner has positive production and the
    // minimum is still the largest float.
    const int expectedUnits = std::isfinite(product) && product <= static_cast<double>(INT_MAX)
                                  ? static_cast<int>(product)
                                  : INT_MIN;
    if (expectedUnits <= visualCap) {
        return 1;
    }
    const double ratio = std::ceil(static_cast<double>(expectedUnits) / static_cast<double>(visualCap));
    // Up to this limit the doubling below ends at 2^30 at the latest, so it cannot overflow an
    // int.
    if (ratio <= 1.0 || ratio > static_cast<double>(1 << 30)) {
        return 1;
    }
    int stack = 1;
    while (stack < ratio) {
        stack *= 2;
    }
    return stack;
}

void FighterStackCalculator::Recalculate(LevelInfo& level) {
    const int cap = _config.VisualCap();
    const float window = _config.WindowSeconds();
    // The cap is a divisor in BaseStackFor, so 0 must not get past this test.
    if (!_config.IsEnabled() || cap < 1 || window <= 0.0f) {
        _baseStack = 1;
        return;
    }
    float minProduction = std::numeric_limits<float>::max();
    std::vector<app::PlayerType> seen;
    for (Building* building : level.CurrentBuildings()) {
        const app::PlayerType owner = building->Owner();
        // The stat belongs to the owner, not the building, so one lookup per owner is enough.
        if (owner == app::PlayerType::Neutral || std::find(seen.begin(), seen.end(), owner) != seen.end()) {
            continue;
        }
        seen.push_back(owner);
        const float value = _stats.GetCachedStat(owner, app::EUpgradeType::Spawn).Value();
        // An owner with zero production is skipped; otherwise the minimum would be 0 and the base
        // stack 1.
        if (value > 0.0f && value < minProduction) {
            minProduction = value;
        }
    }
    _baseStack = std::max(1, BaseStackFor(minProduction, cap, window));
    // Computed again for the log only.
    const double product = std::ceil(static_cast<double>(minProduction) * window);
    platform::Log::Info("FighterStackCalculator", "CalculateBaseStack",
                        fmt::format("minProductionPerSecond={}, expectedUnits={}, visualCap={}, baseStack={}",
                                    minProduction, product, cap, _baseStack));
}

}  // namespace brevok::Gameplays
