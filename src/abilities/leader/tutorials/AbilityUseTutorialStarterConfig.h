// The leader-ability tutorial's starter config: only the common starter fields.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"

namespace brevok::App::Tutorials {

struct AbilityUseTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    // From its record; bad values are logged with source and keep their defaults.
    static AbilityUseTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

}  // namespace brevok::App::Tutorials
