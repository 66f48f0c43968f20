// Whether the queue should offer the start window: active, not started, no stage rewards waiting,
// and not shown since the last finished stage during this app run (the flag is not saved).
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class RegionRushProvider;

class RegionRushStartStateController final : public platform::di::IInitializable,
                                             public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<RegionRushProvider&>;
    explicit RegionRushStartStateController(RegionRushProvider& provider) : _provider(provider) {}
    RegionRushStartStateController(const RegionRushStartStateController&) = delete;
    RegionRushStartStateController& operator=(const RegionRushStartStateController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool ShouldShowStartWindow() const;
    // The start popup calls it when it shows.
    void MarkAsShownInSession() { _isShownOnStage = true; }

private:
    RegionRushProvider& _provider;
    bool _isShownOnStage = false;
    platform::SubscriptionId _stageCompleted = 0;
};

}  // namespace brevok::RegionRush
