/*
 * Moves a highlight node across its element with a single tween. Awake records where the highlight
 * rests, and both ends of the sweep are worked out from that place. Play, Stop, ResetEffect and
 * OnDestroy all go through KillSweep first, so no two sweeps move the highlight at once.
 */
#include "offers/ui/UIShineEffect.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace brevok::OfferSystem::UI {

void UIShineEffect::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIShineEffect>("UIShineEffect")
        .Field("highlight", &UIShineEffect::_highlight)
        .Field("duration", &UIShineEffect::_duration)
        .Field("travel", &UIShineEffect::_travel);
}

void UIShineEffect::Awake() {
    if (platform::GameObject* highlight = _highlight.Get()) {
        // Must be read before ResetEffect moves the highlight away from this place.
        _restingPosition = highlight->GetTransform().LocalPosition();
    }
    ResetEffect();
}

void UIShineEffect::Play() {
    KillSweep();
    // Counted even when there is no highlight to move.
    ++_playCount;
    platform::GameObject* highlight = _highlight.Get();
    if (highlight == nullptr) {
        return;
    }
    // With a resting x of 10 and a travel of 600, the sweep runs from -290 to 310; y stays as it
    // rests.
    const glm::vec2 from = _restingPosition - glm::vec2(_travel * 0.5f, 0.0f);
    const glm::vec2 to = _restingPosition + glm::vec2(_travel * 0.5f, 0.0f);
    highlight->GetTransform().SetLocalPosition(from);
    highlight->SetActive(true);
    _isPlaying = true;
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (ui == nullptr) {
        return;
    }
    platform::Transform* transform = &highlight->GetTransform();
    // Duration and travel are read here, so a new duration has to be set before Play to count for
    // this sweep.
    ui->Tweens()
        .To([transform] { return transform->LocalPosition(); },
            [transform](glm::vec2 value) { transform->SetLocalPosition(value); }, to, _duration)
        .OnComplete([this] {
            _isPlaying = false;
            if (platform::GameObject* swept = _highlight.Get()) {
                swept->SetActive(false);
            }
        })
        .SetTarget(this);
}

void UIShineEffect::Stop() {
    KillSweep();
}

void UIShineEffect::ResetEffect() {
    KillSweep();
    if (platform::GameObject* highlight = _highlight.Get()) {
        highlight->GetTransform().SetLocalPosition(_restingPosition - glm::vec2(_travel * 0.5f, 0.0f));
        highlight->SetActive(false);
    }
}

// Leaves the highlight where it is and still visible if it was; ResetEffect adds the move and the
// hiding.
void UIShineEffect::KillSweep() {
    _isPlaying = false;
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        ui->Tweens().Kill(this);
    }
}

void UIShineEffect::OnDestroy() {
    KillSweep();
}

}  // namespace brevok::OfferSystem::UI
