// Binds the tooltip library: its config and TooltipSystem (eager), then its modules in order.
#pragma once

#include <memory>
#include <vector>

#include "menu/ui_kit/TooltipSystem.h"
#include "platform/di/Installer.h"

namespace Dravik::Tooltips {

class BaseTooltipsModuleAssetInstaller {
public:
    virtual ~BaseTooltipsModuleAssetInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

class TooltipsAssetInstaller final : public platform::di::IInstaller {
public:
    TooltipsAssetInstaller(TooltipsConfig config,
                           std::vector<std::shared_ptr<BaseTooltipsModuleAssetInstaller>> installers)
        : _config(std::move(config)), _installers(std::move(installers)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    TooltipsConfig _config;
    std::vector<std::shared_ptr<BaseTooltipsModuleAssetInstaller>> _installers;
};

// Hides the tooltip on every entered screen.
class TooltipsUIFlowHandlerAssetInstaller final : public BaseTooltipsModuleAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::Tooltips
