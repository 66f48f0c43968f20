/*
 * Holds the saved refill moment and drives a countdown to it. Start-up either refills at once,
 * when the saved moment has come, or resumes the countdown. After that the currency's amount
 * changes start and stop the timer, and its expiry leads to Refill, which tops up the stock,
 * clears the used count and commits the store. The _timerRunning flag ties these paths together,
 * so a change to one of them must keep it in step with the timer.
 */
#include "daily/idle_earning/FreeInstantRewardResetService.h"

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTimeExtensions.h"
#include "daily/idle_earning/IdleEarningFreeInstantRewardCounterService.h"
#include "daily/idle_earning/IdleEarningInstantRewardCurrencyController.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::IdleEarning {

IdleEarningFreeInstantRewardResetDataProvider::IdleEarningFreeInstantRewardResetDataProvider(
    platform::ISettingsStore& store, const Dravik::AppInfo::IDateTimeProvider& dateTime)
    : _store(store), _dateTime(dateTime) {
    _timeOut = app::DateTimeExtensions::ParseFromSerializableString(_store.GetString(TimeOutKey, ""),
                                                                    app::DateTime());
}

// The cached value and the stored text are written together, because TimeOut answers from the
// cache and the store is read back just once, in the constructor.
void IdleEarningFreeInstantRewardResetDataProvider::SaveDateTime(const app::DateTime& time) {
    _timeOut = time;
    _store.SetString(TimeOutKey, app::DateTimeExtensions::ToSerializableString(time));
}

// Makes the moment due at once, so the next Initialize refills unless the clock has gone back; a
// countdown already running is left alone.
void IdleEarningFreeInstantRewardResetDataProvider::SetTimeOutFromNow() {
    SaveDateTime(_dateTime.Now());
}

FreeInstantRewardResetService::FreeInstantRewardResetService(
    IdleEarningInstantRewardCurrencyController& currency, IdleEarningFreeInstantRewardCounterService& counter,
    IdleEarningFreeInstantRewardResetDataProvider& data, const IdleEarningRewardsConfigs& configs,
    const Dravik::AppInfo::IDateTimeProvider& dateTime, app::IRoutinesRunner& routines,
    platform::ISettingsStore& store)
    : _currency(currency),
      _counter(counter),
      _data(data),
      _configs(configs),
      _dateTime(dateTime),
      _store(store),
      _timer(routines, dateTime, 1.0) {}

void FreeInstantRewardResetService::Initialize() {
    // Both subscriptions come before the refill below, so an amount change it raises reaches
    // OnAmountChanged.
    _amountChanged = _currency.AmountChanged.Subscribe([this](int count) { OnAmountChanged(count); });
    _expired = _timer.TimeExpired.Subscribe([this] { Refill(); });
    const app::DateTime now = _dateTime.Now();
    app::DateTime timeOut = _data.TimeOut();
    if (!(timeOut > now)) {
        Refill();
        return;
    }
    app::DateTime dayAhead = now;
    // With now at Monday 10:00, a saved Wednesday 09:00 lies beyond Tuesday 10:00 and is replaced,
    // while Tuesday 09:00 is kept.
    if (now.TryAddTicks(app::DateTime::TicksPerDay, dayAhead) && timeOut > dayAhead) {
        timeOut = NextRefillTime(now, _configs.ResetInstantRewardTime().GetTriggerTime());
        _data.SaveDateTime(timeOut);
        _store.Save();
    }
    RunTimerTo(timeOut);
    FreeInstantRewardsAvailableStateChanged.Invoke(false);
}

void FreeInstantRewardResetService::Dispose() {
    _currency.AmountChanged.Unsubscribe(_amountChanged);
    _timer.TimeExpired.Unsubscribe(_expired);
    _amountChanged = 0;
    _expired = 0;
    _timer.StopTimer();
    _timerRunning = false;
}

// With 32400 (09:00), a now of 08:00 gives 09:00 today and 10:00 gives 09:00 tomorrow; exactly
// 09:00 gives now itself.
app::DateTime FreeInstantRewardResetService::NextRefillTime(const app::DateTime& now, int secondsOfDay) {
    const app::DateTime midnight =
        app::DateTime::FromParts(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, now.Kind());
    app::DateTime today = midnight;
    (void)midnight.TryAddTicks(static_cast<std::int64_t>(secondsOfDay) * app::DateTime::TicksPerSecond,
                               today);
    if (!(today < now)) {
        return today;
    }
    app::DateTime tomorrow = today;
    (void)today.TryAddTicks(app::DateTime::TicksPerDay, tomorrow);
    return tomorrow;
}

void FreeInstantRewardResetService::OnAmountChanged(int count) {
    const int limit = _currency.MaxAmount();
    if (count < limit) {
        // A second spend keeps the running countdown: recomputing just after the moment passed,
        // but before the timer noticed, would push the refill to the next day.
        if (!_timerRunning) {
            StartNewRefillTimer();
        }
    } else {
        _timer.StopTimer();
        _timerRunning = false;
    }
    FreeInstantRewardsAvailableStateChanged.Invoke(count >= limit);
}

void FreeInstantRewardResetService::StartNewRefillTimer() {
    const app::DateTime time =
        NextRefillTime(_dateTime.Now(), _configs.ResetInstantRewardTime().GetTriggerTime());
    _data.SaveDateTime(time);
    RunTimerTo(time);
}

void FreeInstantRewardResetService::RunTimerTo(const app::DateTime& time) {
    _timer.StopTimer();
    _timerRunning = true;
    _timer.LoadTimer(time);
}

void FreeInstantRewardResetService::Refill() {
    // Cleared before TryEarn, so an amount change still below the limit can start a new countdown.
    _timerRunning = false;
    const int missing = _currency.MaxAmount() - _currency.Amount();
    if (missing > 0) {
        (void)_currency.TryEarn(missing, true);
        _counter.ResetInstantRewardsCount();
        _store.Save();
    }
}

}  // namespace brevok::IdleEarning
