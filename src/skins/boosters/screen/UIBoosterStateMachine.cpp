#include "skins/boosters/screen/UIBoosterStateMachine.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Boosters {

void UIBoosterStateMachine::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIBoosterStateMachine>("UIBoosterStateMachine");
}

void UIBoosterStateMachine::ChangeState(EBoosterState state) {
    if (state == _currentState) {
        platform::Log::Error("UIBoosterStateMachine", "ChangeState",
                             fmt::format("State {0} is already active.", ToString(state)));
        return;
    }
    EnterState(state);
}

void UIBoosterStateMachine::EnterState(EBoosterState state) {
    platform::Log::Info("UIBoosterStateMachine", "EnterState",
                        fmt::format("{0}: {1} -> {2}", "UIBoosterStateMachine", ToString(_currentState),
                                    ToString(state)));
    _currentState = state;
    StateChanged.Invoke(state);
}

}  // namespace brevok::Boosters
