// The running season as the catalogue assembles it on request: the definition's id, unlock level and
// product, and the progression, endless reward and title of the content chosen for the season's
// number. Never stored; the two pointers refer into the catalogue provider, which outlives it.
#pragma once

#include <string>

#include "app/time/DateTime.h"
#include "quests/battle_pass/model/BattlePassDefinitions.h"

namespace brevok::BattlePass {

struct BattlePassSeason {
    std::string DefinitionId;
    // 1 for the first season of the save.
    int Number = 0;
    std::string TitleLocalizationKey;
    int AvailableFromLevel = 0;
    std::string PremiumProductId;
    const BattlePassProgressionDefinition* Progression = nullptr;
    const BattlePassEndlessRewardDefinition* EndlessReward = nullptr;
    app::DateTime StartUtc;
    app::DateTime EndUtc;
};

}  // namespace brevok::BattlePass
