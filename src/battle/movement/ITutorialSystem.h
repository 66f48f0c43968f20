// The tutorials as the battle sees them: which one starts and finishes. Bound by the menu shell;
// without one bound no tutorial ever runs.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace brevok::Gameplays {

class ITutorialSystem {
public:
    virtual ~ITutorialSystem() = default;
    // (tutorial id).
    platform::Event<const std::string&> TutorialStarted;
    platform::Event<const std::string&> TutorialFinished;
};

}  // namespace brevok::Gameplays
