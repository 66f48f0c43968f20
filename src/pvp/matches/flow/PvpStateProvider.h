// Whether PvP is open: from the campaign level PvpConfigProvider names, or by the developer page's
// force. Evaluated at initialisation and on every campaign level change; once open it stays open
// (a higher threshold later closes nothing): only an evaluation with force, after the force flag
// was set, may close it. Main thread only.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/matches/config/IPvpAvailability.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::Pvp {

class PvpConfigProvider;

class PvpStateProvider final : public IPvpAvailability,
                               public platform::di::IInitializable,
                               public platform::di::IDisposable {
public:
    using Interfaces =
        platform::di::Interfaces<IPvpAvailability, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Gameplays::ILevelProvider&, const PvpConfigProvider&>;
    PvpStateProvider(Gameplays::ILevelProvider& levels, const PvpConfigProvider& config)
        : _levels(levels), _config(config) {}
    PvpStateProvider(const PvpStateProvider&) = delete;
    PvpStateProvider& operator=(const PvpStateProvider&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsAvailable() const override { return _isAvailable; }
    [[nodiscard]] bool IsForceAvailable() const override { return _isForceAvailable; }
    void SetForceAvailable(bool force) override { _isForceAvailable = force; }
    // Without force nothing changes once available; else force OR level >= the threshold, raising
    // AvailableChanged only when the value changes.
    void CheckAvailableState(bool force) override;

private:
    Gameplays::ILevelProvider& _levels;
    const PvpConfigProvider& _config;
    platform::SubscriptionId _levelChanged = 0;
    bool _isAvailable = false;
    bool _isForceAvailable = false;
};

}  // namespace brevok::Pvp
