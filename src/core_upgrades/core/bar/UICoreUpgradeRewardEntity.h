// One reward marker on the rank bar: the reward's icon and amount, and a check mark once it is
// collected. Marker views come from the entity manager's pool and go back to it.
//
// Template fields: "rewardIcon" (image), "rewardAmountText" (text), "collectedContainer" (canvas
// group of the check mark), "rewardAmountFormat" ("{0}" stands for the amount), "canvasGroup" (the
// whole marker; empty: the one on this object), "collectAnimationDuration" (0.3 s),
// "punchScaleStrength" (0.2), "hideAnimationDuration" (seconds).
#pragma once

#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Image;
class RectTransform;
class Text;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class UICoreUpgradeRewardEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens);

    // Icon = the sprite of that name; check mark shown when collected; amount in its format; the
    // marker fully opaque.
    void SetState(const std::string& sprite, int amount, bool isCollected);
    // Anchored position = (x, 0).
    void UpdatePosition(float x);
    // Tweens the anchored x to targetX; a cancellation stops it where it stands.
    platform::Task<> SetPositionAnimated(float targetX, float duration, platform::Ease ease,
                                         platform::CancellationToken token = {});
    // A punch of the scale and, halfway through it, the check mark; runs to its end.
    platform::Task<> PlayCollectAnimation();
    // Waits half the collect duration (scaled time), then shows the check mark.
    platform::Task<> DelayedCollectedCheckmarkShow();
    // Fades the whole marker out over the hide duration.
    platform::Task<> HideAsync(platform::CancellationToken token = {});

    [[nodiscard]] float X() const;
    [[nodiscard]] bool IsCollectedShown() const;
    [[nodiscard]] const std::string& AmountText() const;

    platform::Ref<platform::Image> _rewardIcon;
    platform::Ref<platform::Text> _rewardAmountText;
    platform::Ref<platform::CanvasGroup> _collectedContainer;
    std::string _rewardAmountFormat = "{0}";
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _collectAnimationDuration = 0.3f;
    float _punchScaleStrength = 0.2f;
    float _hideAnimationDuration = 0.2f;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillTweens();
    void SetCollectedAlpha(float alpha);

    platform::TweenManager* _tweens = nullptr;
    platform::Tween _moveTween;
    platform::Tween _punchTween;
    platform::Tween _hideTween;
    std::string _amountText;
};

}  // namespace brevok::CoreUpgrades
