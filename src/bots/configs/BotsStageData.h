// The bots' part of a campaign stage record, and the campaign's level system as the bots see it.
// The level system is bound in the composition over the campaign data; faked in tests.
#pragma once

#include <string>

namespace brevok::Bots {

struct BotsSkinsData {
    std::string BuildingGroupId;
    std::string FighterGroupId;
    std::string LeaderGroupId;
    std::string ColorGroupId;
};

struct BotsStageData {
    int MaxCount = 0;
    std::string PresetGroupId;
    std::string BehaviourGroupId;
    BotsSkinsData Skins;
};

class IBotsLevelStageSource {
public:
    virtual ~IBotsLevelStageSource() = default;
    // The current campaign stage's bots record.
    [[nodiscard]] virtual BotsStageData CurrentStageBots() const = 0;
    // The bots record of the campaign stage of an absolute level number.
    [[nodiscard]] virtual BotsStageData GetStageBots(int levelNumber) const = 0;
};

}  // namespace brevok::Bots
