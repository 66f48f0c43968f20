#include "platform/input/InputScriptPlayer.h"

namespace platform {

InputScriptPlayer::InputScriptPlayer(const InputScript& script, InputSystem& input)
    : _steps(script.Steps()), _played(_steps.size(), false), _remaining(_steps.size()), _input(input) {}

void InputScriptPlayer::Feed(std::int64_t frame, double unscaledTime) {
    if (_remaining == 0) {
        return;
    }
    // Sums of small steps drift; a step at 2.5 s must not slip a frame at 1/60 s.
    constexpr double TimeTolerance = 1e-6;
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        if (_played[i]) {
            continue;
        }
        const InputScriptStep& step = _steps[i];
        const bool due = step.trigger == InputScriptStep::Trigger::Frame
                             ? step.frame <= frame
                             : step.time <= unscaledTime + TimeTolerance;
        if (!due) {
            continue;
        }
        InputEvent event = step.event;
        event.position *= _input.ScreenSize();
        _input.Push(event);
        _played[i] = true;
        --_remaining;
    }
}

LoopCallbackId InputScriptPlayer::Attach(FrameLoop& loop) {
    return loop.Add(
        FramePhase::Update,
        [this, &loop] { Feed(loop.GetClock().FrameCount(), loop.GetClock().UnscaledTime()); },
        LoopOrder::Input - 1);
}

}  // namespace platform
