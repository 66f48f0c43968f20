// The base of the wheel popup's widgets: the seven moments of the popup, told to every widget in
// the popup's widget list, in list order. Every notification does nothing here.
#pragma once

#include <span>

#include "daily/lucky_wheel/ui/LuckyWheelSectorRewards.h"
#include "platform/scene/Component.h"

namespace brevok::App::LuckyWheel::UI {

class UIBaseLuckyWheelWidget : public platform::Component {
public:
    virtual void OnShowStarted() {}
    // The day's sectors in wheel order with their converted rewards; valid until the next call.
    virtual void OnRewardsSet(std::span<const LuckyWheelSectorRewards>) {}
    virtual void OnShowFinished() {}
    virtual void OnHideStarted() {}
    virtual void OnSpinAnimationStarted() {}
    virtual void OnSpinAnimationCompleted(int) {}
    virtual void OnRewardClaimed(int) {}
};

}  // namespace brevok::App::LuckyWheel::UI
