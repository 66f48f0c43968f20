// DevToolAssetInstaller: binds the developer panel into the project container.
//
// As shipped it binds nothing: no DevToolController exists, pages are never
// made and nothing is drawn. A development run (brevok --dev-panel) builds it
// with a config and the view its overlay draws; then it binds the config,
// the view, the screen, the controller, DevToolPages and the platform's own
// "Run" page, then runs its module installers in the order they were added.
// The installer, its view, its modules and its values must outlive the container.
#pragma once

#include <vector>

#include "platform/devpanel/DevToolConfig.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolRunInfo.h"
#include "platform/di/Installer.h"

namespace platform {

class BaseDevToolModuleInstaller;
class DevToolView;

class DevToolAssetInstaller final : public di::IInstaller {
public:
    // The shipped installer: binds nothing.
    DevToolAssetInstaller() = default;
    DevToolAssetInstaller(const DevToolConfig& config, DevToolView& view, const DevToolScreen& screen,
                          DevToolRunInfo runInfo);

    void InstallBindings(di::Container& container) override;
    [[nodiscard]] bool BindsPanel() const { return _view != nullptr; }

    // Adds a module to run when the panel is bound; the module must outlive the installer.
    void AddModuleInstaller(BaseDevToolModuleInstaller& module) { _modulesInstallers.push_back(&module); }
    // Runs every module installer in the order added.
    void BindModules(di::Container& container);

private:
    DevToolConfig _config;
    DevToolView* _view = nullptr;
    DevToolScreen _screen;
    DevToolRunInfo _runInfo;
    std::vector<BaseDevToolModuleInstaller*> _modulesInstallers;
};

}  // namespace platform
