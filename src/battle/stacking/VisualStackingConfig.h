// How far visual stacking splits a send: at most VisualCap stacks, sized so that one send holds
// WindowSeconds of the slowest owner's production. A cap below 1 from outside is refused (logged,
// the values kept): it would make sends carry nothing.
#pragma once

#include "platform/core/Log.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class VisualStackingConfig final {
public:
    using Inject = platform::di::Inject<>;

    [[nodiscard]] int VisualCap() const { return _visualCap; }
    [[nodiscard]] float WindowSeconds() const { return _windowSeconds; }
    // False (and nothing changed) for a cap below 1.
    bool SetVisualStackingData(int visualCap, float windowSeconds) {
        if (visualCap < 1) {
            platform::Log::Warning("VisualStackingConfig", "SetVisualStackingData",
                                   "visual_cap below 1 is refused; the current values stay");
            return false;
        }
        _visualCap = visualCap;
        _windowSeconds = windowSeconds;
        return true;
    }

private:
    int _visualCap = 20;
    float _windowSeconds = 2.0f;
};

}  // namespace brevok::Gameplays
