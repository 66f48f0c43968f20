/*
 * Builds the list of combat objective installers: skirmish with no config, then battle royale,
 * gold rush, domination and capital, each made from a config that is filled from its JSON asset.
 * The configs are read while the list is being built, so the assets must already be able to load
 * when the function is called.
 */
#include "composition/battle/CombatObjectivesBindings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveInstaller.h"
#include "battle_rules/objectives/capital/CapitalObjectiveInstaller.h"
#include "battle_rules/objectives/domination/DominationObjectiveInstaller.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// The config's JSON, or null (logged) when the asset does not load: the objective then keeps its
// config's defaults.
nlohmann::json LoadObjectiveConfig(platform::Assets& assets, const std::string& path) {
    // The JSON is returned by value, so the caller's copy does not depend on the asset handle,
    // which ends with this if.
    if (auto asset = assets.Load(path)) {
        return asset->Json();
    }
    platform::Log::Error("CombatObjectivesBindings", "MakeCombatObjectiveInstallers", path + " is missing");
    // A default-made json is null, not an empty object, so a missing asset and a file holding {}
    // reach the config's Load as different values.
    return nlohmann::json();
}

}  // namespace

std::vector<std::shared_ptr<const brevok::Gameplays::BaseCombatObjectiveInstaller>>
MakeCombatObjectiveInstallers(platform::Assets& assets) {
    namespace CombatObjectives = brevok::Gameplays::CombatObjectives;
    std::vector<std::shared_ptr<const brevok::Gameplays::BaseCombatObjectiveInstaller>> installers;
    // The push order is the search order, so a new or moved entry can change which objective is
    // found first.
    installers.push_back(std::make_shared<brevok::Gameplays::SkirmishObjectiveInstaller>());
    // The path is written twice, once to load the asset and once for the config's own Load, and
    // the two must be kept the same. A missing asset does not drop the objective: its path is
    // logged, Load gets null, and the installer is still added in its place.
    installers.push_back(std::make_shared<CombatObjectives::BattleRoyaleObjectiveInstaller>(
        CombatObjectives::BattleRoyaleObjectiveConfig::Load(
            LoadObjectiveConfig(assets, "configs/combat_objectives/battle_royale"),
            "configs/combat_objectives/battle_royale")));
    installers.push_back(std::make_shared<CombatObjectives::GoldRushObjectiveInstaller>(
        CombatObjectives::GoldRushObjectiveConfig::Load(
            LoadObjectiveConfig(assets, "configs/combat_objectives/gold_rush"),
            "configs/combat_objectives/gold_rush")));
    installers.push_back(std::make_shared<CombatObjectives::DominationObjectiveInstaller>(
        CombatObjectives::DominationObjectiveConfig::Load(
            LoadObjectiveConfig(assets, "configs/combat_objectives/domination"),
            "configs/combat_objectives/domination")));
    installers.push_back(std::make_shared<CombatObjectives::CapitalObjectiveInstaller>(
        CombatObjectives::CapitalObjectiveConfig::Load(
            LoadObjectiveConfig(assets, "configs/combat_objectives/capital"),
            "configs/combat_objectives/capital")));
    return installers;
}

}  // namespace project
