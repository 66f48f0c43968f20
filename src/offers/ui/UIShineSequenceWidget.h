// Plays an offer popup's shines one after another, for ever: after initialDelay, each step waits
// its delay and plays its shine from the start; after the last step it waits loopDelay and goes
// round again. All waits are game time. With showOnPopupShown set the sequence starts when the
// popup has finished showing; otherwise only Play starts it. Stop (and disabling the widget's
// object) ends it and stops and resets every shine. Fields: "initialDelay", "loopDelay", "steps"
// (the shines, in order), "stepDelays" (each step's delay, by index; a missing one reads 0),
// "showOnPopupShown".
#pragma once

#include <vector>

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::OfferSystem::UI {

class UIShineEffect;

// One step of a shine sequence: the wait before it, then its shine.
class ShineStep {
public:
    ShineStep(float delay, platform::Ref<UIShineEffect> shineObject)
        : _delay(delay), _shineObject(std::move(shineObject)) {}
    [[nodiscard]] float Delay() const { return _delay; }
    [[nodiscard]] UIShineEffect* ShineObject() const { return _shineObject.Get(); }

private:
    float _delay = 0.0f;
    platform::Ref<UIShineEffect> _shineObject;
};

class UIShineSequenceWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    void OnShowFinished() override;

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return !_routine.IsEmpty(); }
    [[nodiscard]] const std::vector<ShineStep>& Steps() const { return _steps; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    platform::Routine Sequence();

    float _initialDelay = 0.0f;
    float _loopDelay = 1.0f;
    std::vector<platform::Ref<UIShineEffect>> _stepShines;
    std::vector<float> _stepDelays;
    std::vector<ShineStep> _steps;
    bool _showOnPopupShown = true;
    platform::RoutineHandle _routine;
};

}  // namespace brevok::OfferSystem::UI
