// The installer roots: the app root and the main-menu root each run their ordered module list, each
// module to its end before the next, so the list order is the binding order (and with it the
// registration order of the menu's windows). The app root then binds the attribution conversion
// handler, unless the analytics pipeline has bound it already; the main-menu root first binds the
// menu's visibility service.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"

namespace brevok::Menu {

class BaseAppModuleInstaller {
public:
    virtual ~BaseAppModuleInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

class BaseMainMenuModuleInstaller {
public:
    virtual ~BaseMainMenuModuleInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

class AppAssetInstaller final : public platform::di::IInstaller {
public:
    explicit AppAssetInstaller(std::vector<std::shared_ptr<BaseAppModuleInstaller>> modules = {})
        : _modules(std::move(modules)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<BaseAppModuleInstaller>> _modules;
};

class MainMenuAssetInstaller final : public platform::di::IInstaller {
public:
    explicit MainMenuAssetInstaller(std::vector<std::shared_ptr<BaseMainMenuModuleInstaller>> modules = {})
        : _modules(std::move(modules)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<BaseMainMenuModuleInstaller>> _modules;
};

// The windows queue: WindowsQueueController, single and eager.
class WindowsQueueAssetInstaller final : public BaseMainMenuModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Menu
