// What the level preview shows (configs/battle_mechanics/battle_mechanics): an icon per mechanic
// kind and per stage difficulty, each group behind its own switch. Icons are sprite keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/levels/EStageDifficulty.h"
#include "battle_rules/mechanics/common/EBattleMechanicType.h"

namespace brevok::Gameplays::BattleMechanics {

struct BattleMechanicPreviewData {
    std::string PreviewIconSprite;
};

struct BattleMechanicData {
    EBattleMechanicType MechanicType = EBattleMechanicType::NONE;
    BattleMechanicPreviewData PreviewData;
};

struct LevelDifficultyPreviewData {
    EStageDifficulty StageDifficulty = EStageDifficulty::NONE;
    std::string PreviewIconSprite;
};

class BattleMechanicsConfig {
public:
    BattleMechanicsConfig() = default;
    BattleMechanicsConfig(bool showBattleMechanicsPreview, std::vector<BattleMechanicData> mechanicsData,
                          bool showDifficultyPreviewPreview, std::vector<LevelDifficultyPreviewData> difficultiesData);

    // Bad entries are logged with the source and the place and skipped.
    static BattleMechanicsConfig Load(const nlohmann::json& document, std::string_view source);

    // False with an empty record when the mechanics' icons are off or the type has none.
    bool TryGetMechanicData(EBattleMechanicType mechanicType, BattleMechanicData& out) const;
    // False with an empty record when the difficulties' icons are off or the difficulty has none.
    bool TryGetDifficultyPreviewData(EStageDifficulty stageDifficulty, LevelDifficultyPreviewData& out) const;

private:
    bool _showBattleMechanicsPreview = false;
    std::vector<BattleMechanicData> _mechanicsData;
    bool _showDifficultyPreviewPreview = false;
    std::vector<LevelDifficultyPreviewData> _difficultiesData;
};

}  // namespace brevok::Gameplays::BattleMechanics
