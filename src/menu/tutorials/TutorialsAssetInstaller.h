// Binds the tutorial library: the configs, TutorialSystem, the view's UITutorialStepSystem and
// UITutorialHighlightSystem, and TutorialStepSystem (all eager), then its module installers in list
// order (the view, analytics, the tutorials window of the menu queue, starters).
#pragma once

#include <memory>
#include <vector>

#include "menu/tutorials/SimpleTutorialStarter.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "platform/di/Installer.h"

namespace Dravik::Tutorials {

class BaseTutorialsModuleAssetInstaller {
public:
    virtual ~BaseTutorialsModuleAssetInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

class TutorialsAssetInstaller final : public platform::di::IInstaller {
public:
    TutorialsAssetInstaller(TutorialsConfigs config,
                            std::vector<std::shared_ptr<BaseTutorialsModuleAssetInstaller>> installers)
        : _config(std::move(config)), _installers(std::move(installers)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    TutorialsConfigs _config;
    std::vector<std::shared_ptr<BaseTutorialsModuleAssetInstaller>> _installers;
};

// The analytics handler of the tutorials.
class TutorialsAnalyticsAssetInstaller final : public BaseTutorialsModuleAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// The tutorials window of the menu queue with its starters' order.
class AppTutorialsModuleInstaller final : public BaseTutorialsModuleAssetInstaller {
public:
    explicit AppTutorialsModuleInstaller(std::vector<std::string> startersQueue)
        : _startersQueue(std::move(startersQueue)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::string> _startersQueue;
};

// The library's own starter of one configured tutorial; nothing in the game calls it.
class SimpleTutorialStarterAssetInstaller final : public BaseTutorialsModuleAssetInstaller {
public:
    explicit SimpleTutorialStarterAssetInstaller(SimpleTutorialStarterConfig config)
        : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    SimpleTutorialStarterConfig _config;
};

}  // namespace Dravik::Tutorials
