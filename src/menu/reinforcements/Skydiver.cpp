/*
 * Moves and swings one figure in step with the popup's show, hide, time-out and pause calls. A
 * single tween handle holds either the slow drift or the fast drop, so the old one is killed
 * before the next starts. Awake has to note the start pose before the first showing, because each
 * showing resets to it.
 */
#include "menu/reinforcements/Skydiver.h"

#include "menu/ui_kit/SimpleNotifierPendulum.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

void Skydiver::Register(platform::ComponentRegistry& registry) {
    registry.Register<Skydiver>("Skydiver");
}

void Skydiver::Awake() {
    _startPos = platform::RectTransform::Of(GetGameObject()).AnchoredPosition();
    _startRot = GetTransform().LocalRotation();
}

void Skydiver::OnDisable() {
    StopFlight();
}

void Skydiver::StopPendulum() {
    if (auto* pendulum = GetGameObject().GetComponent<brevok::UIKit::SimpleNotifierPendulum>()) {
        pendulum->StopFx();
    }
}

void Skydiver::OnPopupShowStarted(float seconds) {
    _hideViewAfterSec = seconds;
    // An earlier drift or drop would go on moving the same rect and fight the reset below, so it
    // ends first.
    StopFlight();
    platform::RectTransform& rect = platform::RectTransform::Of(GetGameObject());
    rect.SetAnchoredPosition(_startPos);
    GetTransform().SetLocalRotation(_startRot);
    if (auto* pendulum = GetGameObject().GetComponent<brevok::UIKit::SimpleNotifierPendulum>()) {
        pendulum->StartFx();
    }
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        // Linear easing keeps the speed even: with 10 seconds the figure sinks 40 units a second.
        _flyingTween =
            platform::UiTween::AnchorPos(ui->Tweens(), rect, _startPos - glm::vec2(0.0f, 400.0f), seconds)
                .SetEase(platform::Ease::Linear)
                .SetUpdate(true);
    }
}

void Skydiver::OnPopupHideStarted() {
    StopPendulum();
}

void Skydiver::OnPopupTimeEnded() {
    StopPendulum();
    // The drop starts from wherever the drift left the figure. From a start at y = 100 with the
    // drift done, it goes from -300 to -2300.
    StopFlight();
    platform::RectTransform& rect = platform::RectTransform::Of(GetGameObject());
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        _flyingTween = platform::UiTween::AnchorPos(ui->Tweens(), rect,
                                                    rect.AnchoredPosition() - glm::vec2(0.0f, 2000.0f), 0.5f)
                           .SetEase(platform::Ease::InQuad)
                           .SetUpdate(true);
    }
}

void Skydiver::OnPopupTimePaused(bool paused) {
    if (paused) {
        // The handle may hold the drop by now, so a pause during the time-out stops that too.
        _flyingTween.Pause();
    } else {
        _flyingTween.Play();
    }
}
