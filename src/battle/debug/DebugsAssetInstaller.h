// The developer overrides: each module binds its config (off as shipped) and its provider, which
// the services that consult the override ask first; and the auto-battler's switch, always off. The
// levels page of the developer panel edits the levels override. The skins and bots overrides join
// with the skins and bots services.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class BaseDebugModuleInstaller {
public:
    virtual ~BaseDebugModuleInstaller() = default;
    virtual void Bind(platform::di::Container& container) = 0;
};

class LevelsDebugModuleInstaller final : public BaseDebugModuleInstaller {
public:
    void Bind(platform::di::Container& container) override;
};

class PlayersUpgradesDebugModuleInstaller final : public BaseDebugModuleInstaller {
public:
    void Bind(platform::di::Container& container) override;
};

class AutoBattlerDebugModuleInstaller final : public BaseDebugModuleInstaller {
public:
    void Bind(platform::di::Container& container) override;
};

class DebugsAssetInstaller final : public platform::di::IInstaller {
public:
    // The shipped modules: levels, upgrades, auto-battler.
    DebugsAssetInstaller();
    explicit DebugsAssetInstaller(std::vector<std::shared_ptr<BaseDebugModuleInstaller>> modules)
        : _modules(std::move(modules)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<BaseDebugModuleInstaller>> _modules;
};

}  // namespace brevok::Gameplays
