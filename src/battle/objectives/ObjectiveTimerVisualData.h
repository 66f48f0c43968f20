// Whether a countdown widget is shown for an objective (or a battle modifier), and the localisation
// term of its title. A value record read from the visual configs.
#pragma once

#include <string>

namespace brevok::Gameplays {

struct ObjectiveTimerVisualData {
    bool IsEnabled = false;
    std::string Title;
};

}  // namespace brevok::Gameplays
