// The base stack of the loaded level: how many units one standard stack carries, so that a send of
// the slowest owner's production over the window fits in the visual cap. Recomputed when a level
// loads and changes, not during the battle. 0 before the first level. Main thread only.
#pragma once

#include <span>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;
class ILevelController;
class LevelInfo;
class StatsController;
class VisualStackingConfigWrapper;

class FighterStackCalculator final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<VisualStackingConfigWrapper&, StatsController&, ILevelController*>;
    FighterStackCalculator(VisualStackingConfigWrapper& config, StatsController& stats,
                           ILevelController* levelController);

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] int BaseStack() const { return _baseStack; }
    // The rule on its own: the base stack for a slowest production per second.
    [[nodiscard]] static int BaseStackFor(float minProductionPerSecond, int visualCap, float windowSeconds);

private:
    void Recalculate(LevelInfo& level);

    VisualStackingConfigWrapper& _config;
    StatsController& _stats;
    ILevelController* _levelController = nullptr;
    int _baseStack = 0;
    platform::SubscriptionId _loadedSubscription = 0;
    platform::SubscriptionId _changedSubscription = 0;
};

}  // namespace brevok::Gameplays
