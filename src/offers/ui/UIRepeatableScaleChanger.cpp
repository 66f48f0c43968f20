/*
 * Drives a yoyo tween on the node's scale and starts it anew each time it completes. Both the
 * automatic start and PlayAnimation lead to PlayScaleAnimation, and the tween carries this
 * component as its id so that OnDestroy can end it.
 */
#include "offers/ui/UIRepeatableScaleChanger.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace brevok::OfferSystem::UI {

void UIRepeatableScaleChanger::Register(platform::ComponentRegistry& registry) {
    using M = UIRepeatableScaleChanger;
    registry.Register<M>("UIRepeatableScaleChanger")
        .Field("autoPlayOnStart", &M::_autoPlayOnStart)
        .Field("scaleFactor", &M::_scaleFactor)
        .Field("duration", &M::_duration)
        .Field("delay", &M::_delay)
        .Field("loopsCount", &M::_loopsCount)
        .Field("scaleEase", &M::_scaleEase);
}

void UIRepeatableScaleChanger::Start() {
    if (_autoPlayOnStart) {
        PlayAnimation();
    }
}

void UIRepeatableScaleChanger::PlayScaleAnimation() {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (ui == nullptr) {
        return;
    }
    // Linear is the starting value, for an ease name that does not parse.
    platform::Ease ease = platform::Ease::Linear;
    platform::TryParseEase(_scaleEase, ease);
    platform::Transform* transform = &GetTransform();
    // Only x is read as the starting scale, and the tweened value is written to both axes.
    ui->Tweens()
        .To([transform] { return transform->LocalScale().x; },
            [transform](float value) { transform->SetLocalScale({value, value}); }, _scaleFactor, _duration)
        .SetDelay(_delay)
        .SetLoops(_loopsCount < 0 ? -1 : 2 * _loopsCount, platform::LoopType::Yoyo)
        .SetEase(ease)
        .SetId(this)
        .OnComplete([this] { PlayScaleAnimation(); });
}

void UIRepeatableScaleChanger::OnDestroy() {
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        // The tween's callbacks hold this and a raw transform pointer, so it has to end with the
        // component.
        ui->Tweens().Kill(this);
    }
}

}  // namespace brevok::OfferSystem::UI
