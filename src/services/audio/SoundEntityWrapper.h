// A handle to one playing sound. It holds at most one action that fades the sound out and stops
// it; the backend that started the sound sets it. A handle whose sound has already ended (or whose
// backend found no acting voice) does nothing when asked to fade. Value type; copies share nothing
// but act on the same voice. Main thread only.
#pragma once

#include <functional>
#include <utility>

namespace Dravik::Audio {

class SoundEntityWrapper {
public:
    using FadeOutAndStopAction = std::function<void(float)>;

    SoundEntityWrapper() = default;
    explicit SoundEntityWrapper(FadeOutAndStopAction action) : _fadeOutAndStop(std::move(action)) {}

    // Sets the fade action, replacing any earlier one.
    void AddFadeOutAndStop(FadeOutAndStopAction action) { _fadeOutAndStop = std::move(action); }
    // Forgets the fade action; FadeOutAndStop then does nothing.
    void RemoveFadeOutAndStop() { _fadeOutAndStop = nullptr; }
    [[nodiscard]] bool HasFadeOutAndStop() const { return static_cast<bool>(_fadeOutAndStop); }

    // Fades the sound out over fadeDuration seconds and stops it; nothing without an action.
    void FadeOutAndStop(float fadeDuration) const {
        if (_fadeOutAndStop) {
            _fadeOutAndStop(fadeDuration);
        }
    }

private:
    FadeOutAndStopAction _fadeOutAndStop;
};

}  // namespace Dravik::Audio
