// The loop that brings the drone: wait for the cooldown, show, and again, while no battle runs,
// today's shows are below the maximum, the main tab's context holds and the loop is not canceled.
// Deactivate cancels at once: a cooldown wait ends, a drone in flight leaves (its show then ends as
// not collected), an open popup stays. Another tab only asks the loop to stop at its next check,
// and silences a drone in flight. A loop that was replaced by a newer one no longer touches the
// flags. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class RoamingBonusAnalytics;
class RoamingBonusDefinitionSelector;
class RoamingBonusDisplayController;
class RoamingBonusEligibility;
class RoamingBonusSoundController;
class RoamingBonusTimeService;

class RoamingBonusLifecycle final : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<const RoamingBonusEligibility&, RoamingBonusTimeService&,
                                        RoamingBonusDefinitionSelector&, RoamingBonusDisplayController&,
                                        RoamingBonusAnalytics&, RoamingBonusSoundController&>;
    RoamingBonusLifecycle(const RoamingBonusEligibility& eligibility, RoamingBonusTimeService& time,
                          RoamingBonusDefinitionSelector& selector, RoamingBonusDisplayController& display,
                          RoamingBonusAnalytics& analytics, RoamingBonusSoundController& sound);
    RoamingBonusLifecycle(const RoamingBonusLifecycle&) = delete;
    RoamingBonusLifecycle& operator=(const RoamingBonusLifecycle&) = delete;

    void Dispose() override;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsShowing() const { return _isShowing; }

    // Clears a stop request; starts the loop unless it runs.
    void TryActivate();
    // Ends the loop now; a show in flight sends "disappear" and loses its sound.
    void Deactivate();
    // The main tab opened again: a show in flight gets its sound back.
    void DisplayContextActivated();
    // Another tab opened: the loop ends at its next check; a show in flight goes silent.
    void DisplayContextDeactivated();

private:
    platform::Task<void> Run(std::uint64_t run, platform::CancellationToken token);
    [[nodiscard]] bool CanGoOn(const platform::CancellationToken& token) const;

    const RoamingBonusEligibility& _eligibility;
    RoamingBonusTimeService& _time;
    RoamingBonusDefinitionSelector& _selector;
    RoamingBonusDisplayController& _display;
    RoamingBonusAnalytics& _analytics;
    RoamingBonusSoundController& _sound;
    std::unique_ptr<platform::CancellationTokenSource> _cts;
    std::uint64_t _run = 0;
    bool _isActive = false;
    bool _isShowing = false;
    bool _isStopRequested = false;
};

}  // namespace brevok::RoamingBonus
