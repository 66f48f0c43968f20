// One drone on screen: a tappable body that stays for the config's time on screen, then shrinks,
// fades and destroys itself. Show completes once: true on the first tap (the body then takes no
// more taps), false when the time runs out, the token is canceled or the entity is destroyed
// first. Template fields: button, droneController, canvasGroup, drone, hideDelay.
#pragma once

#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::RoamingBonus {
class RoamingBonusCommonDataConfig;
}

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusDroneController;

class UIRoamingBonusAnimatedEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const RoamingBonusCommonDataConfig& config, platform::TweenManager& tweens);

    platform::Task<bool> Show(platform::CancellationToken token);
    // Shrinks and fades the drone, then destroys the entity; nothing when token is canceled.
    void HideAndDestroyAsync(const platform::CancellationToken& token);
    [[nodiscard]] bool IsCompleted() const { return _completed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task<void> WaitForCompleteAnimationByDuration(float seconds, platform::CancellationToken token);
    void Complete(bool tapped);

    platform::Ref<platform::Button> _button;
    platform::Ref<UIRoamingBonusDroneController> _droneController;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::RectTransform> _drone;
    float _hideDelay = 0.3f;

    const RoamingBonusCommonDataConfig* _config = nullptr;
    platform::TweenManager* _tweens = nullptr;
    std::unique_ptr<platform::CancellationTokenSource> _linked;
    platform::CancellationTokenSource _life;
    platform::TaskCompletionSource<bool> _result;
    platform::CancellationRegistration _canceled;
    platform::SubscriptionId _clicked = 0;
    bool _completed = false;
};

}  // namespace brevok::RoamingBonus::UI
