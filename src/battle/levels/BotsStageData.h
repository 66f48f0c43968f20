// How a stage sets up its bots: how many at most, which preset and behaviour groups, which skin
// groups (building, fighter, leader, colour) and their upgrade values. Group ids name groups the
// bots' content defines. Plain values.
#pragma once

#include <string>

#include "battle/levels/UpgradesStageData.h"

namespace brevok::Gameplays {

struct SkinsData {
    std::string BuildingGroupId;
    std::string FighterGroupId;
    std::string LeaderGroupId;
    std::string ColorGroupId;

    void SetData(const SkinsData& other) { *this = other; }
    friend bool operator==(const SkinsData&, const SkinsData&) = default;
};

struct BotsStageData {
    int MaxCount = 0;
    std::string PresetGroupId;
    std::string BehaviourGroupId;
    SkinsData Skins;
    UpgradesStageData Upgrades;

    void SetBalance(const BotsStageData& other) {
        MaxCount = other.MaxCount;
        PresetGroupId = other.PresetGroupId;
        BehaviourGroupId = other.BehaviourGroupId;
        Skins.SetData(other.Skins);
        Upgrades.SetData(other.Upgrades.Upgrades());
    }
    friend bool operator==(const BotsStageData&, const BotsStageData&) = default;
};

}  // namespace brevok::Gameplays
