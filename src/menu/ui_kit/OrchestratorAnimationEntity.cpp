/*
 * Carries out the entries of an orchestration list with tweens. An owner takes the list from
 * EntitiesOn, calls ApplyStartValues to put the targets in their opening state, then
 * StartAnimations to launch the parts. Nothing here waits for a tween: timing comes from each
 * entry's delay, counted from the same start call. The entries keep no record of what they
 * started, so the owner's tag is the one handle for cancelling it.
 */
#include "menu/ui_kit/OrchestratorAnimationEntity.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace brevok::UIKit {

namespace {

// The parse result is not checked. Linear is set beforehand, so it is the answer for a name the
// parser rejects without writing to ease.
platform::Ease EaseOf(const std::string& name) {
    platform::Ease ease = platform::Ease::Linear;
    platform::TryParseEase(name, ease);
    return ease;
}

}  // namespace

// The strings are the keys that templates use, so renaming one cuts off the templates that still
// hold the old key. The members behind them can be renamed freely.
void OrchestratorAnimationEntity::Register(platform::ComponentRegistry& registry) {
    using E = OrchestratorAnimationEntity;
    registry.Register<E>("OrchestratorAnimationEntity")
        .Field("delay", &E::_delay)
        .Field("isFadeControlEnabled", &E::_isFadeControlEnabled)
        .Field("fadeCanvasGroup", &E::_fadeCanvasGroup)
        .Field("fadeDuration", &E::_fadeDuration)
        .Field("fadeValue", &E::_fadeValue)
        .Field("setFadeValueOnStart", &E::_setFadeValueOnStart)
        .Field("fadeValueOnStart", &E::_fadeValueOnStart)
        .Field("isScaleControlEnabled", &E::_isScaleControlEnabled)
        .Field("scaleTransform", &E::_scaleTransform)
        .Field("scaleDuration", &E::_scaleDuration)
        .Field("scaleValue", &E::_scaleValue)
        .Field("scaleEase", &E::_scaleEase)
        .Field("setScaleValueOnStart", &E::_setScaleValueOnStart)
        .Field("scaleValueOnStart", &E::_scaleValueOnStart)
        .Field("isLocalPositionControlEnabled", &E::_isLocalPositionControlEnabled)
        .Field("positionTransform", &E::_positionTransform)
        .Field("positionChangeDuration", &E::_positionChangeDuration)
        .Field("positionValue", &E::_positionValue)
        .Field("positionEase", &E::_positionEase)
        .Field("setPositionValueOnStart", &E::_setPositionValueOnStart)
        .Field("positionValueOnStart", &E::_positionValueOnStart)
        .Field("isActiveStateControlEnabled", &E::_isActiveStateControlEnabled)
        .Field("activeStateObject", &E::_activeStateObject)
        .Field("setActiveStateOnStart", &E::_setActiveStateOnStart)
        .Field("activeStateOnStart", &E::_activeStateOnStart)
        .Field("isModuleControlEnabled", &E::_isModuleControlEnabled)
        .Field("moduleToControl", &E::_moduleToControl)
        .Field("moduleCommand", &E::_moduleCommand);
}

// Writes the values at once, ignoring the delay. A part is touched only if its target is alive and
// both its control and its "on start" flag are set. With fadeValueOnStart 0 and fadeValue 1, the
// group vanishes here and fades in once StartFade's delay has passed. Run it before the animations
// start, since afterwards it would overwrite values that tweens are driving.
void OrchestratorAnimationEntity::SetStartAnimationValues() const {
    if (platform::CanvasGroup* group = FadeCanvasGroup();
        group != nullptr && ShouldShowSetFadeValueOnStart()) {
        group->SetAlpha(_fadeValueOnStart);
    }
    if (platform::GameObject* scaled = ScaleTransform();
        scaled != nullptr && ShouldShowSetScaleValueOnStart()) {
        scaled->GetTransform().SetLocalScale(_scaleValueOnStart);
    }
    if (platform::GameObject* object = ActiveStateObject();
        object != nullptr && ShouldShowSetActiveStateOnStart()) {
        object->SetActive(_activeStateOnStart);
    }
    if (platform::GameObject* moved = PositionTransform();
        moved != nullptr && ShouldShowSetPositionValueOnStart()) {
        moved->GetTransform().SetLocalPosition(_positionValueOnStart);
    }
}

void OrchestratorAnimationEntity::StartFade(platform::TweenManager& tweens, platform::TweenTag owner) const {
    platform::CanvasGroup* group = FadeCanvasGroup();
    if (!_isFadeControlEnabled || group == nullptr) {
        return;
    }
    // The delay comes before the duration, not out of it: delay 0.5 and fadeDuration 0.25 end at
    // 0.75 seconds. Unlike scale and position, a fade has no ease setting.
    platform::UiTween::Fade(tweens, *group, _fadeValue, _fadeDuration).SetDelay(_delay).SetTarget(owner);
}

void OrchestratorAnimationEntity::StartScale(platform::TweenManager& tweens, platform::TweenTag owner) const {
    platform::GameObject* scaled = ScaleTransform();
    if (!_isScaleControlEnabled || scaled == nullptr) {
        return;
    }
    // scaleValue is the final scale, not a factor on the current one: an object at 2 with
    // scaleValue 1 shrinks to 1.
    platform::UiTween::Scale(tweens, scaled->GetTransform(), _scaleValue, _scaleDuration)
        .SetEase(EaseOf(_scaleEase))
        .SetDelay(_delay)
        .SetTarget(owner);
}

// This part can only switch an object on; activeStateOnStart applies to the opening state alone.
// An object that should appear later therefore needs setActiveStateOnStart with activeStateOnStart
// false, or must already be inactive.
void OrchestratorAnimationEntity::StartActiveState(platform::TweenManager& tweens,
                                                   platform::TweenTag owner) const {
    if (!_isActiveStateControlEnabled || ActiveStateObject() == nullptr) {
        return;
    }
    // The callback runs after the delay, when the object may be gone, so it holds a Ref and
    // resolves it again instead of keeping the pointer checked above.
    const platform::Ref<platform::GameObject> object = _activeStateObject;
    tweens.NewSequence()
        .AppendInterval(_delay)
        .AppendCallback([object] {
            if (platform::GameObject* target = object.Get()) {
                target->SetActive(true);
            }
        })
        .SetTarget(owner);
}

void OrchestratorAnimationEntity::StartModule(platform::TweenManager& tweens,
                                              platform::TweenTag owner) const {
    if (!_isModuleControlEnabled || ModuleToControl() == nullptr) {
        return;
    }
    const platform::Ref<BaseUIOrchestratorModule> module = _moduleToControl;
    // Copied so that the callback does not need this entry to be alive when it fires.
    // ReceiveCommand throws for a value other than NONE or PLAY_ANIMATION, and would do so inside
    // the callback, not in this method.
    const EOrchestratorModuleCommand command = _moduleCommand;
    tweens.NewSequence()
        .AppendInterval(_delay)
        .AppendCallback([module, command] {
            if (BaseUIOrchestratorModule* target = module.Get()) {
                target->ReceiveCommand(command);
            }
        })
        .SetTarget(owner);
}

void OrchestratorAnimationEntity::StartPosition(platform::TweenManager& tweens,
                                                platform::TweenTag owner) const {
    platform::GameObject* moved = PositionTransform();
    if (!_isLocalPositionControlEnabled || moved == nullptr) {
        return;
    }
    platform::Transform* transform = &moved->GetTransform();
    // Moves to an absolute local position, not by an offset: an object at (0, 100) with
    // positionValue (0, 0) travels 100 units and stops at the origin of its parent's space.
    tweens
        .To([transform] { return transform->LocalPosition(); },
            [transform](glm::vec2 value) { transform->SetLocalPosition(value); }, _positionValue,
            _positionChangeDuration)
        .SetEase(EaseOf(_positionEase))
        .SetDelay(_delay)
        .SetTarget(owner);
}

// Returns Refs, so an owner can keep the list while entries are destroyed; the two methods below
// skip those. An object without entries gives an empty list, for which both do nothing.
std::vector<platform::Ref<OrchestratorAnimationEntity>> OrchestratorAnimationEntity::EntitiesOn(
    platform::GameObject& object) {
    std::vector<platform::Ref<OrchestratorAnimationEntity>> entities;
    for (OrchestratorAnimationEntity* entity : object.GetComponents<OrchestratorAnimationEntity>()) {
        entities.emplace_back(entity);
    }
    return entities;
}

// When two entries set the same target, the later one wins: start alphas of 0 and then 0.5 on one
// group leave it at 0.5.
void OrchestratorAnimationEntity::ApplyStartValues(
    const std::vector<platform::Ref<OrchestratorAnimationEntity>>& entities) {
    for (const auto& entity : entities) {
        if (const OrchestratorAnimationEntity* entry = entity.Get()) {
            entry->SetStartAnimationValues();
        }
    }
}

void OrchestratorAnimationEntity::StartAnimations(
    const std::vector<platform::Ref<OrchestratorAnimationEntity>>& entities, platform::TweenManager& tweens,
    platform::TweenTag owner) {
    using Start = void (OrchestratorAnimationEntity::*)(platform::TweenManager&, platform::TweenTag) const;
    // The order of this list is the order of the passes. For entries A and B it starts fade A,
    // fade B, scale A, scale B and so on, all within this call. List order does not make B wait
    // for A: if A lasts 0.3 seconds, B needs a delay of 0.3 to follow it.
    for (const Start start : {&OrchestratorAnimationEntity::StartFade, &OrchestratorAnimationEntity::StartScale,
                              &OrchestratorAnimationEntity::StartActiveState,
                              &OrchestratorAnimationEntity::StartModule, &OrchestratorAnimationEntity::StartPosition}) {
        for (const auto& entity : entities) {
            // Checked again in each pass, as the Ref is the only thing that tells whether the
            // entry still exists.
            if (const OrchestratorAnimationEntity* entry = entity.Get()) {
                (entry->*start)(tweens, owner);
            }
        }
    }
}

}  // namespace brevok::UIKit
