// DevToolInstaller: binds the developer panel into the project container.
//
// As shipped it binds nothing: no DevToolController exists, pages are never
// made and nothing is drawn. A development run (brevok --dev-panel) builds it
// with a config and the view its overlay draws; then it binds the config,
// the view, the screen, the controller, DevToolPages and the platform's own
// "Run" page. The installer, its view and its values must outlive the container.
#pragma once

#include <optional>

#include "platform/devpanel/DevToolConfig.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolRunInfo.h"
#include "platform/di/Installer.h"

namespace platform {

class DevToolView;

class DevToolInstaller final : public di::IInstaller {
public:
    // The shipped installer: binds nothing.
    DevToolInstaller() = default;
    DevToolInstaller(const DevToolConfig& config, DevToolView& view, const DevToolScreen& screen,
                     DevToolRunInfo runInfo);

    void InstallBindings(di::Container& container) override;
    [[nodiscard]] bool BindsPanel() const { return _view != nullptr; }

private:
    DevToolConfig _config;
    DevToolView* _view = nullptr;
    DevToolScreen _screen;
    DevToolRunInfo _runInfo;
};

}  // namespace platform
