/*
 * Loads the two modifier configs from the assets folder and binds them, with the services that use
 * them, in a container. FromAssets runs first and puts the loaded configs in the installer;
 * InstallBindings then hands copies to the container's factories.
 */
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/state/BattleClock.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/debug/BattleRulesDevTool.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

nlohmann::json ReadConfig(const std::filesystem::path& path) {
    nlohmann::json json;
    // Failure is logged but not thrown: json still goes on to Load, which returns an empty config
    // when it finds no array in it.
    if (!platform::Json::TryParseFile(path.string(), json)) {
        platform::Log::Error("BattleModifiersGameplayModuleInstaller", "FromAssets",
                             path.string() + " could not be read");
    }
    return json;
}

}  // namespace

BattleModifiersGameplayModuleInstaller BattleModifiersGameplayModuleInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    const std::filesystem::path config = assetsRoot / "configs" / "battle_modifiers.json";
    const std::filesystem::path visual = assetsRoot / "configs" / "battle_modifiers_visual.json";
    // The path doubles as the source name, so Load's warnings name the file they are about.
    return {BattleModifiersConfig::Load(ReadConfig(config), config.string()),
            BattleModifiersVisualConfig::Load(ReadConfig(visual), visual.string())};
}

void BattleModifiersGameplayModuleInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures its own copy, so the factory does not depend on the installer staying
    // alive. Copying the config copies shared pointers: the const config objects themselves are
    // shared.
    container.Bind<BattleModifiersConfig>()
        .FromFactory([config = _config](platform::di::Container&) { return std::make_unique<BattleModifiersConfig>(config); })
        .AsSingle();
    container.Bind<BattleModifiersVisualConfig>()
        .FromFactory([visual = _visualConfig](platform::di::Container&) {
            return std::make_unique<BattleModifiersVisualConfig>(visual);
        })
        .AsSingle();
    container.Bind<BattleModifierTimerService>().AsSingle().NonLazy();
    container.Bind<BattleModifierService>().AsSingle().NonLazy();
    InstallDamageAndStatsModifiers(container);
    InstallVisibilityModifiers(container);
    InstallPeriodicModifiers(container);
    // Made only when the developer panel is on.
    container.Bind<platform::BaseDevToolHandler>().To<BattleRulesDevTool>().AsSingle();
}

}  // namespace brevok::Gameplays::BattleModifiers
