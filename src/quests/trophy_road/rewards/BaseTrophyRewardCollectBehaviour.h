// The base of a granter for one reward data type T.
#pragma once

#include <string>
#include <type_traits>

#include "quests/trophy_road/config/BaseTrophyRoadRewardData.h"
#include "quests/trophy_road/rewards/ITrophyRewardCollect.h"

namespace Dravik::Quests::TrophyRoad {

// Turns the untyped item of a claim into a typed one: a granter derives from this class with its
// own T and implements Collect, and the filtering by kind is done here.
template <class T>
class BaseTrophyRewardCollectBehaviour : public ITrophyRewardCollect {
    // T must be a proper subclass: the base itself would pass this check, but would give both
    // TryCollect overloads the same signature.
    static_assert(std::is_base_of_v<BaseTrophyRoadRewardData, T>, "a granter grants trophy reward data");

public:
    bool TryCollect(const std::string& questsCollectionId, const BaseTrophyRoadRewardData& reward,
                    const std::string& placement) override {
        // The cast also accepts types derived from T, so granters for a type and its subclass
        // would both grant the same item.
        const T* typed = dynamic_cast<const T*>(&reward);
        if (typed == nullptr) {
            return false;
        }
        Collect(questsCollectionId, *typed, placement);
        return true;
    }
    bool TryCollect(const std::string& questsCollectionId, const T& reward, const std::string& placement) {
        Collect(questsCollectionId, reward, placement);
        return true;
    }

protected:
    virtual void Collect(const std::string& questsCollectionId, const T& reward, const std::string& placement) = 0;
};

}  // namespace Dravik::Quests::TrophyRoad
