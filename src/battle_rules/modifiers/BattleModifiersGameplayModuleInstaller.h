// The battle modifiers' bindings, as a module of the battle's context: the two configs, the timer,
// the modifier service, then the kind services. It comes before the battle mechanics' module, so
// carnage and iron defence open the damage chain ahead of the shield and the berserker.
#pragma once

#include <filesystem>

#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "platform/di/Installer.h"

namespace brevok::Gameplays::BattleModifiers {

class BattleModifiersGameplayModuleInstaller final : public platform::di::IInstaller {
public:
    BattleModifiersGameplayModuleInstaller(BattleModifiersConfig config, BattleModifiersVisualConfig visualConfig)
        : _config(std::move(config)), _visualConfig(std::move(visualConfig)) {}

    // assets/configs/battle_modifiers.json and battle_modifiers_visual.json under assetsRoot; a file
    // that does not read is logged and its config is empty (the modifier service then refuses to
    // build, naming the first missing kind).
    static BattleModifiersGameplayModuleInstaller FromAssets(const std::filesystem::path& assetsRoot);

    void InstallBindings(platform::di::Container& container) override;

private:
    BattleModifiersConfig _config;
    BattleModifiersVisualConfig _visualConfig;
};

// The kind services, by group; each binds its group's services in the container.
void InstallDamageAndStatsModifiers(platform::di::Container& container);
void InstallPeriodicModifiers(platform::di::Container& container);
void InstallVisibilityModifiers(platform::di::Container& container);

}  // namespace brevok::Gameplays::BattleModifiers
