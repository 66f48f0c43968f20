// The quests balance sheet, four pages:
//   daily_quests, weekly_quests          one row per quest ("id" the quest id): is_active, weight,
//                                        trophyroad_points, and elements[i].requirement_to_complete
//                                        .type / .amount / .data
//   daily_trophyroad, weekly_trophyroad  one row per road reward ("id" the reward id):
//                                        points_to_claim, and elements[i].reward.type / .id / .amount
// Requirement i and reward i of a row come from its element i.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"

namespace Dravik::Quests::BalanceSheets {

struct RequirementToCompleteData {
    std::string type;
    int amount = 0;
    std::string data;
};

struct TrophyroadRewardData {
    std::string type;
    std::string id;
    int amount = 0;
};

class QuestsSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct QuestElem {
        RequirementToCompleteData requirement_to_complete;
    };
    struct QuestRow {
        std::string Id;
        bool is_active = true;
        int weight = 0;
        int trophyroad_points = 0;
        std::vector<QuestElem> elements;
    };
    struct TrophyroadElem {
        TrophyroadRewardData reward;
    };
    struct TrophyroadRow {
        std::string Id;
        int points_to_claim = 0;
        std::vector<TrophyroadElem> elements;
    };

    explicit QuestsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<QuestRow> daily_quests;
    std::vector<QuestRow> weekly_quests;
    std::vector<TrophyroadRow> daily_trophyroad;
    std::vector<TrophyroadRow> weekly_trophyroad;
};

}  // namespace Dravik::Quests::BalanceSheets
