/*
 * Moves a displayed value towards a target and mirrors it in a fill image. Play and SetValue
 * choose the target, Update advances a running animation, and both paths end in Show, the one
 * place that raises ValueChanged.
 */
#include "platform/ui/ProgressIndicator.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/ui/Image.h"

namespace platform {

// Sets the starting state without raising ValueChanged.
void ProgressIndicator::Awake() {
    _value = std::clamp(_value, 0.0f, 1.0f);
    _to = _value;
    if (Image* fill = _fill.Get()) {
        fill->SetFillAmount(_value);
    }
}

void ProgressIndicator::SetAnimation(float duration, Ease ease) {
    _duration = duration;
    _ease = ease;
}

void ProgressIndicator::SetFill(Image* fill) {
    _fill = Ref<Image>(fill);
    if (fill != nullptr) {
        fill->SetFillAmount(_value);
    }
}

void ProgressIndicator::Play(float target) {
    _to = std::clamp(target, 0.0f, 1.0f);
    if (_duration <= 0.0f) {
        _playing = false;
        Show(_to);
        return;
    }
    // Starting from the displayed value keeps a Play during another animation from jumping.
    _from = _value;
    _elapsed = 0.0f;
    _playing = true;
}

void ProgressIndicator::SetValue(float value) {
    _playing = false;
    _to = std::clamp(value, 0.0f, 1.0f);
    Show(_to);
}

void ProgressIndicator::Update() {
    if (!_playing) {
        return;
    }
    _elapsed += GetScene().Runtime().GetClock().UnscaledDeltaTime();
    const float t = std::min(1.0f, _elapsed / _duration);
    // From 0.2 to 0.8, an eased 0.5 shows 0.5.
    Show(_from + (_to - _from) * EaseValue(_ease, t));
    if (t >= 1.0f) {
        _playing = false;
    }
}

void ProgressIndicator::Show(float value) {
    if (Image* fill = _fill.Get()) {
        fill->SetFillAmount(value);
    }
    if (value == _value) {
        return;
    }
    // Stored before the event, so listeners that read Value() get the new value.
    _value = value;
    ValueChanged.Invoke(value);
}

}  // namespace platform
