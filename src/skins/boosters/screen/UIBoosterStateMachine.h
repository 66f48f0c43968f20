// The opening screen's current step. A change to the step already current is a mistake of the
// caller: it is logged as an error and changes nothing, so StateChanged is raised once per step. A
// change asked for by a StateChanged listener waits until every listener has heard the step being
// entered, so all of them hear the steps in the order they were entered.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "skins/boosters/screen/EBoosterState.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::Boosters {

class UIBoosterStateMachine final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] EBoosterState CurrentState() const { return _currentState; }
    // Enters state and raises StateChanged; the current state is refused with an error.
    void ChangeState(EBoosterState state);

    platform::Event<EBoosterState> StateChanged;

private:
    void EnterState(EBoosterState state);

    EBoosterState _currentState = EBoosterState::NONE;
    std::vector<EBoosterState> _pending;
    bool _isRaising = false;
};

}  // namespace brevok::Boosters
