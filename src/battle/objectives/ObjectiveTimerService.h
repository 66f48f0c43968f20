// Where an objective publishes its countdown and a timer widget reads it. Changed is raised only when
// something visible changes: the whole seconds shown, not every frame. Main thread only.
#pragma once

#include "battle/objectives/CombatObjectives.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

enum class EObjectiveTimerDisplayMode { HIDDEN = 0, COUNTDOWN = 1 };

struct ObjectiveTimerSnapshot {
    ObjectiveTimerSnapshot() = default;
    // Times are kept within 0 <= remaining <= total (NaN or negative total is 0; NaN or too large
    // remaining is the total).
    ObjectiveTimerSnapshot(bool isActive, ECombatObjectiveType type, EObjectiveTimerDisplayMode mode, float total,
                           float remaining);

    static ObjectiveTimerSnapshot Hidden(ECombatObjectiveType type) {
        return {false, type, EObjectiveTimerDisplayMode::HIDDEN, 0.0f, 0.0f};
    }

    bool IsActive = false;
    ECombatObjectiveType ObjectiveType = ECombatObjectiveType::NONE;
    EObjectiveTimerDisplayMode DisplayMode = EObjectiveTimerDisplayMode::HIDDEN;
    float TotalSeconds = 0.0f;
    float RemainingSeconds = 0.0f;
};

class ObjectiveTimerService final {
public:
    using Inject = platform::di::Inject<>;

    [[nodiscard]] const ObjectiveTimerSnapshot& CurrentSnapshot() const { return _currentSnapshot; }
    void SetSnapshot(const ObjectiveTimerSnapshot& snapshot) { PublishSnapshot(snapshot, false); }
    void PublishSnapshot(const ObjectiveTimerSnapshot& snapshot, bool force);
    void Hide(ECombatObjectiveType type);
    void Reset();

    platform::Event<const ObjectiveTimerSnapshot&> Changed;

private:
    void Store(const ObjectiveTimerSnapshot& snapshot);

    ObjectiveTimerSnapshot _currentSnapshot;
};

}  // namespace brevok::Gameplays
