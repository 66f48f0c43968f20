/*
 * Publishes a modifier's countdown as snapshots and drops those that would look the same to a
 * reader. RunCountdownAsync builds a snapshot per frame from the battle clock, and Publish
 * compares it with the stored one before raising Changed. A dropped snapshot is not stored either,
 * so CurrentSnapshot keeps the time of the last published change.
 */
#include "battle_rules/modifiers/BattleModifierTimerService.h"

#include <algorithm>
#include <cmath>

#include "battle/state/BattleClock.h"
#include "platform/async/Async.h"

namespace brevok::Gameplays::BattleModifiers {

BattleModifierTimerSnapshot::BattleModifierTimerSnapshot(bool isActive, EBattleModifierType type,
                                                         EBattleModifierTimerDisplayMode mode, float total,
                                                         float remaining)
    : IsActive(isActive), ModifierType(type), DisplayMode(mode) {
    // The total is settled first because remaining is limited by it. NaN needs its own test, as
    // ordering comparisons with it are false.
    TotalSeconds = std::isnan(total) || total < 0.0f ? 0.0f : total;
    if (std::isnan(remaining) || remaining > TotalSeconds) {
        remaining = TotalSeconds;
    }
    RemainingSeconds = remaining < 0.0f ? 0.0f : remaining;
}

bool BattleModifierTimerSnapshot::IsSameAs(const BattleModifierTimerSnapshot& other) const {
    if (IsActive != other.IsActive || ModifierType != other.ModifierType || DisplayMode != other.DisplayMode) {
        return false;
    }
    if (!IsActive) {
        return true;
    }
    // Rounding up makes 7.9 and 7.2 seconds both count as 8, and 0 shows only when no time is
    // left.
    const auto ceiling = [](float value) { return static_cast<int>(std::ceil(value)); };
    return ceiling(RemainingSeconds) == ceiling(other.RemainingSeconds) &&
           ceiling(TotalSeconds) == ceiling(other.TotalSeconds);
}

platform::Task<void> BattleModifierTimerService::RunCountdownAsync(EBattleModifierType type, float totalSeconds,
                                                                   platform::CancellationToken token) {
    const float total = std::isnan(totalSeconds) || totalSeconds < 0.01f ? 0.01f : totalSeconds;
    const double start = _clock.Time();
    const auto snapshot = [&](float elapsed) {
        return BattleModifierTimerSnapshot(true, type, EBattleModifierTimerDisplayMode::COUNTDOWN, total,
                                           std::clamp(total - elapsed, 0.0f, total));
    };
    float elapsed = 0.0f;
    while (elapsed < total) {
        Publish(snapshot(elapsed), false);
        co_await platform::NextFrame(token);
        // Measured from the start in doubles, so rounding errors do not add up from frame to
        // frame.
        elapsed = static_cast<float>(_clock.Time() - start);
    }
    // The loop ends once elapsed reaches total, before it publishes 0, so the last snapshot is
    // sent here.
    Publish(snapshot(total), false);
}

void BattleModifierTimerService::Publish(const BattleModifierTimerSnapshot& snapshot, bool force) {
    if (!force && _currentSnapshot.IsSameAs(snapshot)) {
        return;
    }
    // Stored before the event, so a handler that asks CurrentSnapshot sees the new value.
    _currentSnapshot = snapshot;
    Changed.Invoke(_currentSnapshot);
}

}  // namespace brevok::Gameplays::BattleModifiers
