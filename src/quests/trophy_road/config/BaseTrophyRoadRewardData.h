// One item a trophy-road reward grants, as plain data the game derives from (a currency amount, a
// booster); the runtime type selects the granter that grants it.
#pragma once

namespace Dravik::Quests::TrophyRoad {

class BaseTrophyRoadRewardData {
public:
    BaseTrophyRoadRewardData() = default;
    virtual ~BaseTrophyRoadRewardData() = default;
    // Value equality with a record of the same concrete type; false for any other type.
    [[nodiscard]] virtual bool Equals(const BaseTrophyRoadRewardData& other) const = 0;

protected:
    BaseTrophyRoadRewardData(const BaseTrophyRoadRewardData&) = default;
    BaseTrophyRoadRewardData& operator=(const BaseTrophyRoadRewardData&) = default;
};

}  // namespace Dravik::Quests::TrophyRoad
