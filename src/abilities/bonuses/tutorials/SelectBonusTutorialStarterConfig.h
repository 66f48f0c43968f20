// Which tutorial teaches picking which bonus kind. Loaded from assets/configs/bonus_tutorials.json:
// {"starters": [{"tutorial_id": "bonus_select_extra_base", "bonus_type": "EXTRA_BASE"}]}, in
// priority order; bad entries are logged with the source and skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/rewards/EBonusType.h"

namespace brevok::Bonuses::Tutorials {

struct SelectBonusTutorialStarterConfig {
    std::string TutorialId;
    EBonusType BonusType = EBonusType::EXTRA_BASE;

};

// Every starter config, in priority order.
struct SelectBonusTutorialStarterConfigs {
    std::vector<SelectBonusTutorialStarterConfig> Configs;

    [[nodiscard]] static SelectBonusTutorialStarterConfigs Load(const nlohmann::json& json, std::string_view source);
};

}  // namespace brevok::Bonuses::Tutorials
