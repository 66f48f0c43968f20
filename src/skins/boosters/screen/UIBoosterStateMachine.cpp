#include "skins/boosters/screen/UIBoosterStateMachine.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Boosters {

void UIBoosterStateMachine::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIBoosterStateMachine>("UIBoosterStateMachine");
}

void UIBoosterStateMachine::ChangeState(EBoosterState state) {
    // Compares with the last queued state, if there is one, since that will be current by the time
    // this request is entered. With OPENED current and SHOWING_CARDS queued, another SHOWING_CARDS
    // is refused.
    const EBoosterState latest = _pending.empty() ? _currentState : _pending.back();
    if (state == latest) {
        platform::Log::Error("UIBoosterStateMachine", "ChangeState",
                             fmt::format("State {0} is already active.", ToString(state)));
        return;
    }
    if (_isRaising) {
        _pending.push_back(state);
        return;
    }
    EnterState(state);
    // Goes by index because listeners may append to the queue during EnterState, which could
    // invalidate iterators. The size is read anew each pass, so those additions are entered too.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        EnterState(_pending[i]);
    }
    _pending.clear();
}

void UIBoosterStateMachine::EnterState(EBoosterState state) {
    platform::Log::Info("UIBoosterStateMachine", "EnterState",
                        fmt::format("{0}: {1} -> {2}", "UIBoosterStateMachine", ToString(_currentState),
                                    ToString(state)));
    _currentState = state;
    _isRaising = true;
    StateChanged.Invoke(state);
    _isRaising = false;
}

}  // namespace brevok::Boosters
