// The idle time: seconds since the last claim, saved as "idle.earning.last_claim_time", capped at
// MaxIdleTime minutes once initialised and 0 while the clock is before the last claim. When the
// feature is open and no claim time is saved yet, the claim time becomes now minus
// FirstRewardTime minutes, so a new player finds that much waiting.
#pragma once

#include <string_view>

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::IdleEarning {

class IdleEarningAvailableStateProvider;
class IdleEarningRewardsConfigs;

class IdleTimeCounter final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view LastClaimTimeKey = "idle.earning.last_claim_time";

    using Inject = platform::di::Inject<platform::ISettingsStore&, const Dravik::AppInfo::IDateTimeProvider&,
                                        const IdleEarningRewardsConfigs&, IdleEarningAvailableStateProvider&>;
    // Reads the saved claim time; empty or unparsable text reads as the minimum date-time.
    IdleTimeCounter(platform::ISettingsStore& store, const Dravik::AppInfo::IDateTimeProvider& dateTime,
                    const IdleEarningRewardsConfigs& configs, IdleEarningAvailableStateProvider& available);
    IdleTimeCounter(const IdleTimeCounter&) = delete;
    IdleTimeCounter& operator=(const IdleTimeCounter&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] app::DateTime LastClaimTime() const { return _lastClaimTime; }
    [[nodiscard]] int GetIdleSeconds() const;
    [[nodiscard]] int GetIdleSeconds(const app::DateTime& at) const;
    // Last claim time = now, committed at once.
    void ResetIdle();
    // Last claim time = now in the store's pending changes, for a grant to commit with its own.
    void ResetIdleUncommitted();
    // Puts back a claim time that a failed grant must not keep (pending, like the reset it undoes).
    void RestoreLastClaimTime(const app::DateTime& time);

private:
    void OnAvailable(bool available);
    void Write(const app::DateTime& time);

    platform::ISettingsStore& _store;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    const IdleEarningRewardsConfigs& _configs;
    IdleEarningAvailableStateProvider& _available;
    app::DateTime _lastClaimTime;
    double _capSeconds = 0.0;
    platform::SubscriptionId _availableChanged = 0;
};

}  // namespace brevok::IdleEarning
