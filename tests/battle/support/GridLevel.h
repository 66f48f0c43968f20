// A level template made in code: one stage of count buildings on a grid, the player and a few bots
// on spawn points, the rest neutral, every building producing. For tests and benchmarks of big maps.
#pragma once

#include <cmath>

#include "battle/levels/LevelTemplate.h"

namespace battle_testing {

inline brevok::Gameplays::LevelTemplate GridLevel(int count, int bots = 3) {
    using brevok::Gameplays::LevelTemplate;
    using brevok::Gameplays::SpawnPoint;
    LevelTemplate level;
    level.Name = "grid";
    LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
        entry.Settings.Name = "b" + std::to_string(i);
        entry.Settings.Position = {static_cast<float>(i % columns) * 3.0f,
                                   static_cast<float>(i / columns) * 3.0f};
        entry.Settings.Lanes = {1.0f, 0.4f, 1.0f, 0.4f};
        entry.Settings.PopulationStats.IsOverride = true;
        entry.Settings.PopulationStats.Override = {1.0f + static_cast<float>(i % 5) * 0.5f, 5, 20 + i % 7};
        if (i == 0) {
            entry.Spawn = SpawnPoint::ESpawnType::Player;
        } else if (i <= bots) {
            entry.Spawn = SpawnPoint::ESpawnType::Bot;
        }
    }
    return level;
}

}  // namespace battle_testing
