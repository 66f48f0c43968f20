/*
 * Holds the latest countdown snapshot and tells listeners when it is replaced. Published snapshots
 * pass a comparison first unless forced; Hide and Reset skip it and always notify.
 */
#include "battle/objectives/ObjectiveTimerService.h"

#include <cmath>

namespace brevok::Gameplays {
namespace {

bool IsSameSnapshot(const ObjectiveTimerSnapshot& left, const ObjectiveTimerSnapshot& right) {
    if (left.IsActive != right.IsActive || left.ObjectiveType != right.ObjectiveType ||
        left.DisplayMode != right.DisplayMode) {
        return false;
    }
    // Two inactive snapshots count as equal whatever their times.
    if (!left.IsActive) {
        return true;
    }
    // Rounds up: 9.8 and 9.1 both count as 10 and raise nothing, while 9.0 counts as 9 and does.
    const auto ceiling = [](float value) { return static_cast<int>(std::ceil(value)); };
    return ceiling(left.RemainingSeconds) == ceiling(right.RemainingSeconds) &&
           ceiling(left.TotalSeconds) == ceiling(right.TotalSeconds);
}

}  // namespace

ObjectiveTimerSnapshot::ObjectiveTimerSnapshot(bool isActive, ECombatObjectiveType type,
                                               EObjectiveTimerDisplayMode mode, float total, float remaining)
    : IsActive(isActive), ObjectiveType(type), DisplayMode(mode) {
    // The total is settled first because the remaining time is clamped to it: total 60 with
    // remaining 75 gives 60.
    TotalSeconds = std::isnan(total) || total < 0.0f ? 0.0f : total;
    if (std::isnan(remaining) || remaining > TotalSeconds) {
        remaining = TotalSeconds;
    }
    RemainingSeconds = remaining < 0.0f ? 0.0f : remaining;
}

// A skipped snapshot is not stored either, so CurrentSnapshot() can lag within the same second.
void ObjectiveTimerService::PublishSnapshot(const ObjectiveTimerSnapshot& snapshot, bool force) {
    if (!force && IsSameSnapshot(_currentSnapshot, snapshot)) {
        return;
    }
    Store(snapshot);
}

void ObjectiveTimerService::Hide(ECombatObjectiveType type) { Store(ObjectiveTimerSnapshot::Hidden(type)); }

void ObjectiveTimerService::Reset() { Store(ObjectiveTimerSnapshot()); }

void ObjectiveTimerService::Store(const ObjectiveTimerSnapshot& snapshot) {
    _currentSnapshot = snapshot;
    Changed.Invoke(_currentSnapshot);
}

}  // namespace brevok::Gameplays
