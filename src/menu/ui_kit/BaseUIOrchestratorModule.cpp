/*
 * Dispatches a command to the module: NONE does nothing, PLAY_ANIMATION calls PlayAnimation, and
 * any other value throws std::out_of_range with its number in the message.
 */
#include "menu/ui_kit/BaseUIOrchestratorModule.h"

#include <stdexcept>
#include <string>

namespace brevok::UIKit {

void BaseUIOrchestratorModule::ReceiveCommand(EOrchestratorModuleCommand command) {
    switch (command) {
        case EOrchestratorModuleCommand::NONE:
            return;
        case EOrchestratorModuleCommand::PLAY_ANIMATION:
            PlayAnimation();
            return;
    }
    throw std::out_of_range("command: " + std::to_string(static_cast<int>(command)));
}

}  // namespace brevok::UIKit
