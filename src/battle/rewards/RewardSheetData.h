// One reward cell of a balance sheet: the columns "<name>.type" (a reward type name), "<name>.id"
// and "<name>.amount". A plain value.
#pragma once

#include <string>

#include "battle/rewards/ERewardType.h"
#include "platform/store/CsvBinder.h"

namespace project::Rewards {

struct RewardSheetData {
    ERewardType type = ERewardType::NONE;
    std::string id;
    int amount = 0;

    [[nodiscard]] static platform::CsvBinder<RewardSheetData> Binder() {
        platform::CsvBinder<RewardSheetData> binder;
        binder.Column("type", &RewardSheetData::type, RewardTypeExtensions::Names())
            .Column("id", &RewardSheetData::id)
            .Column("amount", &RewardSheetData::amount);
        return binder;
    }
};

}  // namespace project::Rewards
