// An animation module that an orchestration entry commands (the animator and repeatable-scale
// modules of the offer popups derive from it). NONE does nothing, PLAY_ANIMATION plays.
#pragma once

#include "platform/scene/Component.h"

namespace brevok::UIKit {

enum class EOrchestratorModuleCommand { NONE = 0, PLAY_ANIMATION = 10 };

class BaseUIOrchestratorModule : public platform::Component {
public:
    // Any value other than NONE and PLAY_ANIMATION throws std::out_of_range naming "command".
    void ReceiveCommand(EOrchestratorModuleCommand command);

protected:
    virtual void PlayAnimation() {}
};

}  // namespace brevok::UIKit
