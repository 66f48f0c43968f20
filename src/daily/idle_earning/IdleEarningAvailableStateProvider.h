// Whether idle earning is open: enabled and the campaign level at or past the unlock level. It
// evaluates at start and on every level change, keeps the result and announces it each time, also
// when it did not change.
#pragma once

#include "daily/idle_earning/IdleEarningConfigWrapper.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::IdleEarning {

class IdleEarningAvailableStateProvider final : public platform::di::IInitializable,
                                                public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const IdleEarningConfigWrapper&, Gameplays::ILevelProvider&>;
    IdleEarningAvailableStateProvider(const IdleEarningConfigWrapper& config,
                                      Gameplays::ILevelProvider& level)
        : _config(config), _level(level) {}
    IdleEarningAvailableStateProvider(const IdleEarningAvailableStateProvider&) = delete;
    IdleEarningAvailableStateProvider& operator=(const IdleEarningAvailableStateProvider&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The last evaluated state (false before Initialize).
    [[nodiscard]] bool IsAvailableState() const { return _isAvailableState; }
    [[nodiscard]] bool IsAvailable() const;
    [[nodiscard]] bool CanShowByLevel() const;
    // True on exactly the unlock level.
    [[nodiscard]] bool ShouldShowOnCurrentLevel() const;
    [[nodiscard]] int ActivateFromLevel() const { return _config.ActivateFromLevel(); }

    platform::Event<bool> AvailableStateChanged;

private:
    void Evaluate();

    const IdleEarningConfigWrapper& _config;
    Gameplays::ILevelProvider& _level;
    bool _isAvailableState = false;
    platform::SubscriptionId _levelChanged = 0;
};

}  // namespace brevok::IdleEarning
