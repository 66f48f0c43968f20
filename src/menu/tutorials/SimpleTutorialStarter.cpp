/*
 * Reads the starter's settings from JSON and, on request, passes the configured tutorial id to the
 * tutorial system once its guards pass.
 */
#include "menu/tutorials/SimpleTutorialStarter.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Dravik::Tutorials {

SimpleTutorialStarterConfig SimpleTutorialStarterConfig::Load(const nlohmann::json& json,
                                                              std::string_view source) {
    SimpleTutorialStarterConfig config;
    if (!json.is_object()) {
        platform::Log::Warning("SimpleTutorialStarterConfig", "Load",
                               std::string(source) + ": not an object");
        return config;
    }
    // A known key with a value of the wrong type takes the same path as an unknown one:
    // "isEnabled": 1 is logged and the flag stays false.
    for (const auto& [key, value] : json.items()) {
        if (key == "isEnabled" && value.is_boolean()) {
            config._isEnabled = value.get<bool>();
        } else if (key == "tutorialId" && value.is_string()) {
            config._tutorialId = value.get<std::string>();
        } else {
            platform::Log::Warning("SimpleTutorialStarterConfig", "Load",
                                   std::string(source) + ": skipped key '" + key + "'");
        }
    }
    return config;
}

void SimpleTutorialStarter::TryStart(const std::function<void()>& completed, std::string_view /*placement*/) {
    const std::string& id = _config.TutorialId();
    // TutorialSystem::TryStart does not look at the finished flag, so it is tested here; testing
    // for a running tutorial first also keeps TutorialStartFailed from being raised.
    if (!_tutorialSystem.IsTutorialActive() && !_tutorialSystem.IsTutorialFinished(id) &&
        ShouldStart(_config)) {
        _tutorialSystem.TryStart(id);
    }
    if (completed) {
        completed();
    }
}

}  // namespace Dravik::Tutorials
