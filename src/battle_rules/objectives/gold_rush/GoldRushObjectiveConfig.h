// The gold rush's settings: how many neutral buildings become mines, the score that ends the battle,
// the score per second one held mine gives, the mine view's template and the bots' interest in mines.
// Content: assets/configs/combat_objectives/gold_rush.json, {"mineCount": 3, "targetScore": 100, ...}.
// A missing or ill-typed field is logged as an error naming the source and keeps its default; an
// unknown key is logged and skipped.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brevok::Gameplays::CombatObjectives {

class GoldRushObjectiveConfig {
public:
    [[nodiscard]] static GoldRushObjectiveConfig Load(const nlohmann::json& json, std::string_view source);

    // Mines to place; fewer when the stage has fewer neutral buildings, none at 0 or below.
    [[nodiscard]] int MineCount() const { return _mineCount; }
    // The score whose first owner to reach it decides the battle.
    [[nodiscard]] float TargetScore() const { return _targetScore; }
    // Score per second of battle time that one held mine gives its owner.
    [[nodiscard]] float MiningRate() const { return _miningRate; }
    // Template key of the mine's view.
    [[nodiscard]] const std::string& GoldMineViewTemplate() const { return _goldMineViewTemplate; }
    // Bot interest weight of a mine the asking bot does not own (neutral or a rival's).
    [[nodiscard]] float MineTargetMultiplier() const { return _mineTargetMultiplier; }
    // Bot interest weight of a mine the asking bot owns.
    [[nodiscard]] float OwnMineDefenseMultiplier() const { return _ownMineDefenseMultiplier; }

private:
    int _mineCount = 3;
    float _targetScore = 100.0f;
    float _miningRate = 1.0f;
    std::string _goldMineViewTemplate = "battle/objectives/gold_mine";
    float _mineTargetMultiplier = 2.0f;
    float _ownMineDefenseMultiplier = 1.5f;
};

}  // namespace brevok::Gameplays::CombatObjectives
