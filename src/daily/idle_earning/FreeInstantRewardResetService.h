// Refills the instant claims to DailyLimit at the configured time of day: the first such moment
// after the stock drops below the limit, saved as "idle.earning.instant_free_timeout_time" so a
// restart keeps it. A saved moment more than a day ahead (the clock was set back) is recomputed
// from now, so the stock never waits longer than a day.
#pragma once

#include <memory>
#include <string_view>

#include "app/time/DateTime.h"
#include "daily/idle_earning/InstantRewardsResetTimer.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::IdleEarning {

class IdleEarningFreeInstantRewardCounterService;
class IdleEarningInstantRewardCurrencyController;
class IdleEarningRewardsConfigs;

// The saved refill moment; missing or unparsable text reads as the minimum date-time. Saving sets
// the store's pending value (the claim's grant or the refill commits it).
class IdleEarningFreeInstantRewardResetDataProvider final {
public:
    static constexpr std::string_view TimeOutKey = "idle.earning.instant_free_timeout_time";

    using Inject = platform::di::Inject<platform::ISettingsStore&, const Dravik::AppInfo::IDateTimeProvider&>;
    IdleEarningFreeInstantRewardResetDataProvider(platform::ISettingsStore& store,
                                                  const Dravik::AppInfo::IDateTimeProvider& dateTime);

    [[nodiscard]] app::DateTime TimeOut() const { return _timeOut; }
    void SaveDateTime(const app::DateTime& time);
    void SetTimeOutFromNow();

private:
    platform::ISettingsStore& _store;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    app::DateTime _timeOut;
};

class FreeInstantRewardResetService final : public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<
        IdleEarningInstantRewardCurrencyController&, IdleEarningFreeInstantRewardCounterService&,
        IdleEarningFreeInstantRewardResetDataProvider&, const IdleEarningRewardsConfigs&,
        const Dravik::AppInfo::IDateTimeProvider&, app::IRoutinesRunner&, platform::ISettingsStore&>;
    FreeInstantRewardResetService(IdleEarningInstantRewardCurrencyController& currency,
                                  IdleEarningFreeInstantRewardCounterService& counter,
                                  IdleEarningFreeInstantRewardResetDataProvider& data,
                                  const IdleEarningRewardsConfigs& configs,
                                  const Dravik::AppInfo::IDateTimeProvider& dateTime,
                                  app::IRoutinesRunner& routines, platform::ISettingsStore& store);
    FreeInstantRewardResetService(const FreeInstantRewardResetService&) = delete;
    FreeInstantRewardResetService& operator=(const FreeInstantRewardResetService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] app::DateTime TimeOut() const { return _data.TimeOut(); }
    [[nodiscard]] bool IsTimerActive() const { return _timer.IsTimerActive(); }
    void SetMaxFreeInstantRewardsAvailableState(bool isFull) {
        FreeInstantRewardsAvailableStateChanged.Invoke(isFull);
    }
    // One tick of the refill countdown (the routine's step).
    void CheckTimer() { _timer.Check(); }

    // The first moment at secondsOfDay after now: today's, or tomorrow's when today's has passed.
    [[nodiscard]] static app::DateTime NextRefillTime(const app::DateTime& now, int secondsOfDay);

    // True when the stock is full.
    platform::Event<bool> FreeInstantRewardsAvailableStateChanged;

private:
    void OnAmountChanged(int count);
    void StartNewRefillTimer();
    void RunTimerTo(const app::DateTime& time);
    void Refill();

    IdleEarningInstantRewardCurrencyController& _currency;
    IdleEarningFreeInstantRewardCounterService& _counter;
    IdleEarningFreeInstantRewardResetDataProvider& _data;
    const IdleEarningRewardsConfigs& _configs;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    platform::ISettingsStore& _store;
    InstantRewardsResetTimer _timer;
    bool _timerRunning = false;
    platform::SubscriptionId _amountChanged = 0;
    platform::SubscriptionId _expired = 0;
};

}  // namespace brevok::IdleEarning
