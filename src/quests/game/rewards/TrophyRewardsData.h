// The trophy road's reward items of the game: a currency amount, a currency amount by the level's
// rate, a number of booster packs. Each wraps the economy's reward record; two items are equal when
// they are of the same kind and their records are equal.
#pragma once

#include <memory>
#include <string>

#include "battle/rewards/BaseRewardData.h"
#include "quests/trophy_road/config/BaseTrophyRoadRewardData.h"

namespace brevok::Quests {

template <project::Rewards::ERewardType Type>
class TrophyRewardData final : public Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData {
public:
    using Record = project::Rewards::IdAmountRewardData<Type>;

    TrophyRewardData(std::string id, int amount) : _record(std::make_shared<Record>(std::move(id), amount)) {}
    explicit TrophyRewardData(std::shared_ptr<const Record> record) : _record(std::move(record)) {}

    [[nodiscard]] const Record& RewardData() const { return *_record; }
    [[nodiscard]] bool Equals(const BaseTrophyRoadRewardData& other) const override {
        if (&other == this) {
            return true;
        }
        const auto* same = dynamic_cast<const TrophyRewardData*>(&other);
        return same != nullptr && _record->Equals(same->_record.get());
    }

private:
    std::shared_ptr<const Record> _record;
};

using CurrencyTrophyRewardData = TrophyRewardData<project::Rewards::ERewardType::CURRENCY>;
using CurrencyByLevelTrophyRewardData = TrophyRewardData<project::Rewards::ERewardType::CURRENCY_BY_LEVEL>;
using SkinsBoosterTrophyRewardData = TrophyRewardData<project::Rewards::ERewardType::SKINS_BOOSTER>;

}  // namespace brevok::Quests
