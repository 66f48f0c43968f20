// One reward cell of a balance sheet: the columns "<name>.type" (a reward type name), "<name>.id"
// and "<name>.amount". A plain value.
#pragma once

#include <string>
#include <string_view>

#include "app/balance/SheetRowCheck.h"

#include "battle/rewards/ERewardType.h"
#include "platform/store/CsvBinder.h"

namespace project::Rewards {

struct RewardSheetData {
    // The largest amount one reward cell may grant (a currency, fragments, items, or the factor of a
    // currency by level): far above any tuned grant, and times the largest soft rate it stays exact in
    // a double and fits the int the economy counts in once clamped.
    static constexpr int MaxAmount = 1'000'000;

    ERewardType type = ERewardType::NONE;
    std::string id;
    int amount = 0;

    // Reports to check, under field (the cell's column path), an amount below 0 or past MaxAmount.
    void Check(std::string_view field, Quenby::BalanceSheets::SheetRowCheck& check) const {
        check.WholeInRange(std::string(field) + ".amount", amount, 0, MaxAmount);
    }

    [[nodiscard]] static platform::CsvBinder<RewardSheetData> Binder() {
        platform::CsvBinder<RewardSheetData> binder;
        binder.Column("type", &RewardSheetData::type, RewardTypeExtensions::Names())
            .Column("id", &RewardSheetData::id)
            .Column("amount", &RewardSheetData::amount);
        return binder;
    }
};

}  // namespace project::Rewards
