// Draws the send-half toggle's state: the knob slides to the left end for "half" and to the right
// end for "all", and the label of the chosen state grows while the other shrinks. Set at once or
// eased over the animation time; a new state replaces a running animation where it stands. The
// template gives "button/knob" (the track is its parent), "half" and "all" (Texts). Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Clock;
class ComponentRegistry;
class RectTransform;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {

class UIPartialMoveAnimationController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::Clock& clock) { _clock = &clock; }

    // true = send half.
    void SetStateInstant(bool state);
    void AnimateTo(bool state);
    void Cancel() { _animating = false; }

    // The knob's anchored x the state puts it at: 0 for half, the track's width minus the knob's else.
    [[nodiscard]] float KnobTarget(bool state) const;
    [[nodiscard]] float KnobX() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyLabels(float activeSize, float inactiveSize);

    float _enabledStateTextFontSize = 44.0f;
    float _disabledStateTextFontSize = 32.0f;
    float _animationDuration = 0.2f;
    platform::Clock* _clock = nullptr;
    platform::Ref<platform::RectTransform> _enabledStateRect;
    platform::Ref<platform::Text> _partialMoveActiveText;
    platform::Ref<platform::Text> _partialMoveInactiveText;
    bool _state = false;
    bool _animating = false;
    float _elapsed = 0.0f;
    float _fromX = 0.0f;
    float _fromActive = 0.0f;
    float _fromInactive = 0.0f;
};

}  // namespace brevok::Gameplays
