// A parachuting figure on the reinforcement popup: it swings (its pendulum) and drifts 400 units
// down over the offer's time, and drops 2000 units away in 0.5 s when the time runs out; all on
// unscaled time, since the battle is frozen meanwhile. Its start position and rotation are noted
// when it wakes and restored at each showing; the drift stands still while the offer's time does.
// Beside a SimpleNotifierPendulum.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
}

class Skydiver final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void OnPopupShowStarted(float seconds);
    void OnPopupHideStarted();
    void OnPopupTimeEnded();
    // Holds the drift while the offer's time stands still (its ad is on), and lets it go on.
    void OnPopupTimePaused(bool paused);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StopPendulum();
    void StopFlight() { _flyingTween.Kill(); }

    float _hideViewAfterSec = 10.0f;
    glm::vec2 _startPos{0.0f, 0.0f};
    float _startRot = 0.0f;
    platform::Tween _flyingTween;
};
