// The running loop of a periodic modifier: one cancellation source at a time; stopping cancels the
// loop at its current wait and hides the modifier's countdown. Main thread only.
#pragma once

#include <optional>
#include <utility>

#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "platform/async/CancellationTokenSource.h"

namespace brevok::Gameplays::BattleModifiers {

class PeriodicModifierLoop {
public:
    [[nodiscard]] bool IsRunning() const { return _source.has_value(); }
    // A fresh source for a new loop; stop the old one first.
    [[nodiscard]] platform::CancellationToken Begin() {
        _source.emplace();
        return _source->Token();
    }
    // Cancels a running loop and hides its countdown; false when none ran.
    bool Stop(BattleModifierTimerService& timer, EBattleModifierType type) {
        if (!_source.has_value()) {
            return false;
        }
        // Moved out first: the cancelled loop must not see a source it could use again.
        platform::CancellationTokenSource source = std::move(*_source);
        _source.reset();
        source.Cancel();
        source.Dispose();
        timer.Hide(type);
        return true;
    }

private:
    std::optional<platform::CancellationTokenSource> _source;
};

}  // namespace brevok::Gameplays::BattleModifiers
