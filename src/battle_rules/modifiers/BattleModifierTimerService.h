// Where a periodic battle modifier publishes its countdown and a timer widget reads it. Changed is
// raised only when something visible changes: the whole seconds shown, not every frame. Countdowns
// run in battle time, so a paused battle freezes them. Main thread only.
#pragma once

#include "battle_rules/modifiers/EBattleModifierType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
}

namespace brevok::Gameplays::BattleModifiers {

struct BattleModifierTimerSnapshot {
    BattleModifierTimerSnapshot() = default;
    // Times are kept within 0 <= remaining <= total (NaN or negative total is 0; NaN or too large
    // remaining is the total).
    BattleModifierTimerSnapshot(bool isActive, EBattleModifierType type, EBattleModifierTimerDisplayMode mode,
                                float total, float remaining);

    static BattleModifierTimerSnapshot Hidden(EBattleModifierType type) {
        return {false, type, EBattleModifierTimerDisplayMode::HIDDEN, 0.0f, 0.0f};
    }
    // Same when the kind, mode and activity match and, for active ones, the whole seconds shown.
    [[nodiscard]] bool IsSameAs(const BattleModifierTimerSnapshot& other) const;

    bool IsActive = false;
    EBattleModifierType ModifierType = EBattleModifierType::NONE;
    EBattleModifierTimerDisplayMode DisplayMode = EBattleModifierTimerDisplayMode::HIDDEN;
    float TotalSeconds = 0.0f;
    float RemainingSeconds = 0.0f;
};

class BattleModifierTimerService final {
public:
    using Inject = platform::di::Inject<BattleClock&>;
    explicit BattleModifierTimerService(BattleClock& clock) : _clock(clock) {}
    BattleModifierTimerService(const BattleModifierTimerService&) = delete;
    BattleModifierTimerService& operator=(const BattleModifierTimerService&) = delete;

    [[nodiscard]] const BattleModifierTimerSnapshot& CurrentSnapshot() const { return _currentSnapshot; }
    // Publishes a countdown of totalSeconds (below 0.01 or NaN: 0.01) every frame until it reaches 0;
    // the first snapshot at once. Cancelled, it ends at its next wait without publishing
    // (OperationCanceledError reaches the awaiting loop).
    platform::Task<void> RunCountdownAsync(EBattleModifierType type, float totalSeconds,
                                           platform::CancellationToken token = {});
    // Publishes unless it is the same as the current one.
    void SetSnapshot(const BattleModifierTimerSnapshot& snapshot) { Publish(snapshot, false); }
    // Always publishes the kind's hidden snapshot.
    void Hide(EBattleModifierType type) { Publish(BattleModifierTimerSnapshot::Hidden(type), true); }
    void Reset() { Publish(BattleModifierTimerSnapshot(), true); }

    platform::Event<const BattleModifierTimerSnapshot&> Changed;

private:
    void Publish(const BattleModifierTimerSnapshot& snapshot, bool force);

    BattleClock& _clock;
    BattleModifierTimerSnapshot _currentSnapshot;
};

}  // namespace brevok::Gameplays::BattleModifiers
