// ProgressIndicator: a value from 0 to 1 that plays towards a target over
// its animation (duration and ease), drives a fill image and reports every
// displayed value, as a loading bar does.
//
// Play animates from the value shown now to the target; SetValue jumps and
// stops any animation; Stop freezes the value where it stands. Values are
// clamped to 0..1. ValueChanged carries the displayed value each time it
// changes. Advances in Update on unscaled time. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class ProgressIndicator final : public Component {
public:
    ProgressIndicator() = default;

    [[nodiscard]] float Value() const { return _value; }
    [[nodiscard]] float Target() const { return _to; }
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    void Play(float target);
    void SetValue(float value);
    void Stop() { _playing = false; }
    // A duration at or below 0 makes Play jump.
    void SetAnimation(float duration, Ease ease);
    void SetFill(Image* fill);

    Event<float> ValueChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    friend struct detail::UiFields;

    void Show(float value);

    Ref<Image> _fill;
    float _duration = 0.5f;
    Ease _ease = Ease::OutQuad;
    float _value = 0.0f;
    float _from = 0.0f;
    float _to = 0.0f;
    float _elapsed = 0.0f;
    bool _playing = false;
};

}  // namespace platform
