// Binds the app-wide project services: the project controller (created at start, with this
// installer's config), the project routine runner and the pause and focus relay.
//
// The UI event system and the back-button service belong to the menu shell, whose own
// installer binds them. Runs once, when the project container is built.
#pragma once

#include "app/project/ProjectConfig.h"
#include "platform/di/Installer.h"

namespace app {

class ProjectContextInstaller final : public platform::di::IInstaller {
public:
    explicit ProjectContextInstaller(ProjectConfig config) : _config(config) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    ProjectConfig _config;
};

}  // namespace app
