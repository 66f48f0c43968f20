// What a daily slot shows of its reward: one widget per kind of reward, shown for a draw of its
// kind and hidden otherwise, and dimmed while the slot is locked. Main thread only.
#pragma once

#include "battle/rewards/RewardEntityData.h"
#include "platform/scene/Component.h"

namespace brevok::Store {

class BaseUIDailySlotRewardWidget : public platform::Component {
public:
    // Shows reward (of the widget's kind).
    virtual void Show(const project::Rewards::RewardEntityData& reward) = 0;
    virtual void Hide() = 0;
    virtual void SetLockedState(bool locked) = 0;
};

}  // namespace brevok::Store
