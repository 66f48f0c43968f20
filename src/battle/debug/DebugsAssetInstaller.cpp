/*
 * Registers the debug services in the container. DebugsAssetInstaller creates its three modules
 * once, in its constructor, and binds nothing until InstallBindings lets each module add its own
 * services in the order of the list. The two data providers come from factories that create a
 * default config together with the provider that uses it.
 */
#include "battle/debug/DebugsAssetInstaller.h"

#include "battle/debug/LevelsDebugDevTool.h"
#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsDebugConfig.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/reinforcements/AutoBattlerSystem.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {
namespace {

// The config lives with the provider, so only the provider is visible to the rest of the game.
template <class Provider, class Config>
struct Owned final : Provider {
    // The base is built before the member, so the config is dereferenced while the parameter still
    // owns it; moving the pointer afterwards leaves the config at the same address. On destruction
    // the config goes before the base, so a provider's destructor must not use it.
    explicit Owned(std::unique_ptr<Config> config) : Provider(*config), _config(std::move(config)) {}
    std::unique_ptr<Config> _config;
};

}  // namespace

void LevelsDebugModuleInstaller::Bind(platform::di::Container& container) {
    container.Bind<LevelsDebugDataProvider>()
        .FromFactory([](platform::di::Container&) -> std::unique_ptr<LevelsDebugDataProvider> {
            return std::make_unique<Owned<LevelsDebugDataProvider, LevelsDebugConfig>>(
                std::make_unique<LevelsDebugConfig>());
        })
        .AsSingle();
    // Made only when the developer panel is on.
    container.Bind<platform::BaseDevToolHandler>().To<LevelsDebugDevTool>().AsSingle();
}

void PlayersUpgradesDebugModuleInstaller::Bind(platform::di::Container& container) {
    container.Bind<PlayersUpgradesDebugDataProvider>()
        .FromFactory([](platform::di::Container&) -> std::unique_ptr<PlayersUpgradesDebugDataProvider> {
            return std::make_unique<Owned<PlayersUpgradesDebugDataProvider, PlayersUpgradesDebugConfig>>(
                std::make_unique<PlayersUpgradesDebugConfig>());
        })
        .AsSingle();
}

void AutoBattlerDebugModuleInstaller::Bind(platform::di::Container& container) {
    // Bound under its interfaces as well as its own type, and not lazily, so it does not wait for
    // something to ask for it.
    container.BindInterfacesAndSelfTo<AutoBattlerSystem>().AsSingle().NonLazy();
}

DebugsAssetInstaller::DebugsAssetInstaller()
    : _modules{std::make_shared<LevelsDebugModuleInstaller>(),
               std::make_shared<PlayersUpgradesDebugModuleInstaller>(),
               std::make_shared<AutoBattlerDebugModuleInstaller>()} {}

void DebugsAssetInstaller::InstallBindings(platform::di::Container& container) {
    for (const auto& module : _modules) {
        module->Bind(container);
    }
}

}  // namespace brevok::Gameplays
