// One star badge of the duplicates stage: a star and "+N", the stars a duplicate paid. It pops up
// where its card shrank away and later flies along an arc into the stars-store button, vanishing
// just before it arrives. The badge owns its tweens; its flight is cancelled when it is destroyed.
//
// Template fields: "rectTransform" (its own by default), "canvasGroup", "amountText", and the
// settings "appearStartDelay", "startScale", "bumpScale", "bumpDuration", "settleDuration",
// "bumpEase", "settleEase", "arcHeight", "phaseToMiddle", "toMiddleEase", "hideStartProgress",
// "hideDuration", "hideEase" (seconds, layout units, ease names).
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class CanvasGroup;
class RectTransform;
class Text;
class UiSystem;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::PackOpening {

class UIDuplicateStarItem final : public platform::Component {
public:
    struct AnimationSettings {
        float AppearStartDelay = 0.2f;
        float StartScale = 0.0f;
        float BumpScale = 1.2f;
        float BumpDuration = 0.12f;
        float SettleDuration = 0.08f;
        platform::Ease BumpEase = platform::Ease::OutBack;
        platform::Ease SettleEase = platform::Ease::OutSine;
        // Height of the flight's turning point above the midpoint of the straight line.
        float ArcHeight = 180.0f;
        // Share of the flight time spent on the first leg.
        float PhaseToMiddle = 0.45f;
        platform::Ease ToMiddleEase = platform::Ease::OutQuad;
        // Share of the flight time after which the badge starts to vanish.
        float HideStartProgress = 0.94f;
        float HideDuration = 0.08f;
        platform::Ease HideEase = platform::Ease::InSine;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::UiSystem& ui);

    [[nodiscard]] const AnimationSettings& Settings() const { return _animationSettings; }

    // Shows "+amount" at worldPosition, at StartScale and fully opaque.
    void Setup(int amount, glm::vec2 worldPosition);
    // Waits AppearStartDelay, swells to BumpScale and settles at scale 1. A cancelled token or the
    // badge's destruction kills the tween where it stands and throws OperationCanceledError.
    platform::Task<void> PlayAppearAsync(platform::CancellationToken token);
    // After startFlyDelay, flies from where it is to worldTarget in flyDuration (first leg with
    // ToMiddleEase, second with flyEase) while it shrinks and fades out from HideStartProgress of
    // the flight on. Throws OperationCanceledError when token is cancelled or the badge destroyed.
    platform::Task<void> PlayFlyToAsync(glm::vec2 worldTarget, float startFlyDelay, float flyDuration,
                                        platform::Ease flyEase, platform::CancellationToken token);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task<void> PlayAppearRouteAsync(platform::CancellationToken token);
    platform::Task<void> PlayFlyRouteAsync(glm::vec2 worldTarget, float startFlyDelay, float flyDuration,
                                           platform::Ease flyEase, platform::CancellationToken token);
    [[nodiscard]] platform::RectTransform* Rect() const;

    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Text> _amountText;
    // Template values; Awake turns them into _animationSettings.
    float _appearStartDelay = AnimationSettings{}.AppearStartDelay;
    float _startScale = AnimationSettings{}.StartScale;
    float _bumpScale = AnimationSettings{}.BumpScale;
    float _bumpDuration = AnimationSettings{}.BumpDuration;
    float _settleDuration = AnimationSettings{}.SettleDuration;
    std::string _bumpEaseName = "OutBack";
    std::string _settleEaseName = "OutSine";
    float _arcHeight = AnimationSettings{}.ArcHeight;
    float _phaseToMiddle = AnimationSettings{}.PhaseToMiddle;
    std::string _toMiddleEaseName = "OutQuad";
    float _hideStartProgress = AnimationSettings{}.HideStartProgress;
    float _hideDuration = AnimationSettings{}.HideDuration;
    std::string _hideEaseName = "InSine";
    AnimationSettings _animationSettings;
    platform::UiSystem* _ui = nullptr;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
