// The library's minimal starter: starts its one configured tutorial on request when the config is
// enabled, no tutorial runs and that tutorial is not finished, and always reports back at once
// without waiting for the tutorial. Config asset "ui/menu/simple_tutorial_starter":
// {"isEnabled": bool (default false), "tutorialId": text}; unknown keys are logged and skipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {

struct SimpleTutorialStarterConfig {
    bool _isEnabled = false;
    std::string _tutorialId;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] const std::string& TutorialId() const { return _tutorialId; }

    static SimpleTutorialStarterConfig Load(const nlohmann::json& json, std::string_view source);
};

class SimpleTutorialStarter final {
public:
    using Inject = platform::di::Inject<SimpleTutorialStarterConfig&, TutorialSystem&>;
    SimpleTutorialStarter(SimpleTutorialStarterConfig& config, TutorialSystem& tutorialSystem)
        : _config(config), _tutorialSystem(tutorialSystem) {}
    SimpleTutorialStarter(const SimpleTutorialStarter&) = delete;
    SimpleTutorialStarter& operator=(const SimpleTutorialStarter&) = delete;

    // Starts the configured tutorial when allowed; calls completed (when given) at once either way.
    // An unknown tutorial id throws from the tutorial system before completed is called.
    void TryStart(const std::function<void()>& completed, std::string_view placement = {});
    // The config's enabled flag.
    [[nodiscard]] bool ShouldStart(const SimpleTutorialStarterConfig& config) const {
        return config.IsEnabled();
    }

private:
    SimpleTutorialStarterConfig& _config;
    TutorialSystem& _tutorialSystem;
};

}  // namespace Dravik::Tutorials
