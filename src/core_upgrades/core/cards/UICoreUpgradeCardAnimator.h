// The card's own bounce when its level changes: at level 0 (the card has just entered a new stage)
// it grows from nothing, at any other new level it scales out, in and back to 1. A newer level change
// completes the running bounce at once (the card at its end scale) and starts its own from there.
// While a bounce runs, the press-scale animations of the listed button feedbacks are locked (counted
// locks), and they are unlocked however the bounce ends. Its two tweens are built once and
// restarted. Fields: "cardPresenter", "cardTransform", "buttonFeedbacks", "showAnimationEase" (the
// Ease value), "scaleUpDuration", "stepDuration", "scaleOutMultiplier", "scaleInMultiplier".
#pragma once

#include <memory>
#include <vector>

#include "core_upgrades/core/cards/CoreUpgradeData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace platform {
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::Menu {
class BaseUIButtonFeedback;
}

namespace brevok::CoreUpgrades {

class UICoreUpgradeCardPresenter;

class UICoreUpgradeCardAnimator final : public platform::Component {
public:
    UICoreUpgradeCardAnimator();
    ~UICoreUpgradeCardAnimator() override;

    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    // Nothing when the level is unchanged; otherwise the bounce of newData's level (above). Ends
    // when the bounce does, also when a newer change or the card's destruction cuts it short.
    platform::Task<> UpdateDataAnimated(const CoreUpgradeData& previousData, const CoreUpgradeData& newData);
    // Scale 0, then the show tween to 1. A cancel completes it at once and ends the wait.
    platform::Task<> PlayShowAnimation(platform::CancellationToken token);
    // The three-step bounce. A cancel completes it at once and ends the wait.
    platform::Task<> PlayUpgradeAnimation(platform::CancellationToken token);
    // The upgrade bounce for a level other than 0, else the show animation.
    platform::Task<> GetAnimationTask(int level, platform::CancellationToken token);
    void PauseAllTweens();

    platform::Ref<UICoreUpgradeCardPresenter> CardPresenter;
    platform::Ref<platform::RectTransform> _cardTransform;
    std::vector<platform::Ref<Menu::BaseUIButtonFeedback>> _buttonFeedbacks;
    platform::Ease _showAnimationEase = platform::Ease::OutBack;
    float _scaleUpDuration = 0.3f;
    float _stepDuration = 0.1f;
    float _scaleOutMultiplier = 1.1f;
    float _scaleInMultiplier = 0.95f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateTweens();
    void CreateShowTween();
    void CreateUpgradeTween();
    void CancelTokenSource();
    void LockButtonFeedbacks();

    platform::TweenManager* _tweens = nullptr;
    platform::Sequence _showScaleTween;
    platform::Sequence _upgradeTween;
    std::unique_ptr<platform::CancellationTokenSource> _cts;
    platform::CancellationTokenSource _destroyed;
};

}  // namespace brevok::CoreUpgrades
