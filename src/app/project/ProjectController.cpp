/*
 * Pushes the stored config to the platform settings in two steps, input and then quality.
 * Initialize makes the only null check on the platform pointer, so ApplyInput and ApplyQuality
 * must be reached through it. IsDevMode reads just the config and works without a platform.
 */
#include "app/project/ProjectController.h"

#include "platform/core/Log.h"

namespace app {

ProjectController::ProjectController(ProjectConfig config, IProjectPlatformSettings* platform)
    : _config(config), _platform(platform) {}

void ProjectController::Initialize() {
    if (_platform == nullptr) {
        platform::Log::Warning("ProjectController", "Initialize",
                               "no platform settings are bound; input and quality stay as they are");
        return;
    }
    ApplyInput();
    ApplyQuality();
}

void ProjectController::ApplyInput() {
    _platform->SetMultiTouchEnabled(_config.IsMultitouchEnable());
    _platform->SetSimulateMouseWithTouches(_config.SimulateMouseWithTouches());
}

void ProjectController::ApplyQuality() {
    _platform->SetTargetFrameRate(_config.DefaultQualityData().TargetFrameRate);
    _platform->SetQualityLevel(_config.DefaultQualityData().QualityLevel, true);
}

}  // namespace app
