// A reward card from a pool: it keeps its reward, plays its show animation at a speed and, when
// the animation ends, raises ShowFinished and (when asked at show) FXRequested, for its factory to
// fly the reward to its counter. Returning it to the pool drops every subscriber of both events.
#pragma once

#include <string>

#include "battle/rewards/RewardEntityData.h"
#include "platform/core/Event.h"
#include "platform/pool/IPoolable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace project::Rewards {

class UICardAnimationController;

class BaseUIRewardEntity : public platform::Component, public platform::IPoolable {
public:
    static constexpr float DEFAULT_ANIMATION_SPEED = 1.0f;

    void Show(bool fxRequested, float speed);
    void SetAnimationSpeed(float speed);
    void RequestFx() { FXRequested.Invoke(); }
    [[nodiscard]] const RewardEntityData& GetRewardEntityData() const { return _rewardEntityData; }
    // The sprite a fly effect uses; empty for none.
    [[nodiscard]] virtual std::string Icon() const = 0;
    // Counts the title up to amount; cards without a number ignore it.
    virtual void SetTitleAnimated(double /*amount*/) {}
    // Shows a reward the card draws by itself (the skin-fragments card); the base only keeps it.
    virtual void SetupReward(const RewardEntityData& reward) { _rewardEntityData = reward; }

    void OnSpawned() override {}
    void OnDespawned() override;

    platform::Event<> FXRequested;
    platform::Event<BaseUIRewardEntity&> ShowFinished;

protected:
    void BindAnimation();
    void OnDestroy() override;
    virtual void InternalDespawn() {}
    // After the show animation's ShowFinished and FXRequested.
    virtual void OnAnimationCompletedInternal() {}

    RewardEntityData _rewardEntityData;
    platform::Ref<UICardAnimationController> _uiCardAnimationController;
    bool _fxRequested = false;
    float _animationSpeed = DEFAULT_ANIMATION_SPEED;
    platform::SubscriptionId _completed = 0;
};

}  // namespace project::Rewards
