// Whether the wheel exists for the player now: enabled and the campaign at or past the activation
// level. The answer is cached at initialize and at every level change, and announced each time
// (changed or not). Remote changes are picked up at the next level change. Main thread only.
#pragma once

#include "daily/lucky_wheel/config/LuckyWheelConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace brevok::Gameplays {
class GameplayDataController;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelAvailableStateProvider final : public platform::di::IInitializable,
                                               public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Gameplays::GameplayDataController&, const LuckyWheelConfigWrapper&>;
    LuckyWheelAvailableStateProvider(Gameplays::GameplayDataController& gameplayData,
                                     const LuckyWheelConfigWrapper& config);
    LuckyWheelAvailableStateProvider(const LuckyWheelAvailableStateProvider&) = delete;
    LuckyWheelAvailableStateProvider& operator=(const LuckyWheelAvailableStateProvider&) = delete;

    // Subscribes to level changes and runs the first update.
    void Initialize() override;
    void Dispose() override;

    // The value of the last update (false before Initialize).
    [[nodiscard]] bool IsAvailableState() const { return _isAvailableState; }
    // Enabled and CanShowByLevel, read now.
    [[nodiscard]] bool IsAvailable() const;
    // The absolute level is at least the activation level.
    [[nodiscard]] bool CanShowByLevel() const;
    // The absolute level is the activation level itself.
    [[nodiscard]] bool ShouldShowOnCurrentLevel() const;
    [[nodiscard]] int ActivateFromLevel() const;

    // Recomputes, caches and announces availability.
    void UpdateLuckyWheelAvailability();

    platform::Event<bool> AvailableStateChanged;

private:
    Gameplays::GameplayDataController& _gameplayData;
    const LuckyWheelConfigWrapper& _config;
    bool _isAvailableState = false;
    platform::SubscriptionId _levelChanged = 0;
};

}  // namespace brevok::App::LuckyWheel
