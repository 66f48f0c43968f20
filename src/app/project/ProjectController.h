// Applies the project config once at start: the input switches, then the quality settings,
// and answers whether this is a development build.
//
// The platform settings are optional: without them (a run with nothing to apply them to) the
// controller logs a warning and changes nothing. Lives as long as the project container;
// main thread only.
#pragma once

#include "app/project/IProjectPlatformSettings.h"
#include "app/project/ProjectConfig.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace app {

class ProjectController final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<ProjectConfig, IProjectPlatformSettings*>;

    ProjectController(ProjectConfig config, IProjectPlatformSettings* platform);
    ProjectController(const ProjectController&) = delete;
    ProjectController& operator=(const ProjectController&) = delete;

    // Applies input, then quality.
    void Initialize() override;

    [[nodiscard]] bool IsDevMode() const { return _config.IsDevMode(); }

private:
    void ApplyInput();
    void ApplyQuality();

    ProjectConfig _config;
    IProjectPlatformSettings* _platform = nullptr;
};

}  // namespace app
