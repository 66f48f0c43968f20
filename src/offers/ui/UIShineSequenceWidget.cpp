/*
 * Runs an endless routine that plays a list of shines with waits between them. Awake joins the two
 * registered lists into steps, which Sequence walks and Stop resets. The routine handle is the one
 * record of whether the sequence runs, so Play, Stop and OnDisable each keep it up to date.
 */
#include "offers/ui/UIShineSequenceWidget.h"

#include "offers/ui/UIShineEffect.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::OfferSystem::UI {

void UIShineSequenceWidget::Register(platform::ComponentRegistry& registry) {
    using W = UIShineSequenceWidget;
    registry.Register<W>("UIShineSequenceWidget")
        .Field("initialDelay", &W::_initialDelay)
        .Field("loopDelay", &W::_loopDelay)
        .Field("steps", &W::_stepShines)
        .Field("stepDelays", &W::_stepDelays)
        .Field("showOnPopupShown", &W::_showOnPopupShown);
}

void UIShineSequenceWidget::Awake() {
    _steps.clear();
    for (std::size_t i = 0; i < _stepShines.size(); ++i) {
        // Pairs by index: three shines with delays {0.2, 0.5} give waits of 0.2, 0.5 and 0; delays
        // beyond the last shine are not used.
        _steps.emplace_back(i < _stepDelays.size() ? _stepDelays[i] : 0.0f, _stepShines[i]);
    }
}

void UIShineSequenceWidget::OnShowFinished() {
    if (_showOnPopupShown) {
        Play();
    }
}

void UIShineSequenceWidget::Play() {
    // Ends a running sequence first, so that two routines never play the same shines.
    Stop();
    _routine = StartRoutine(Sequence());
}

void UIShineSequenceWidget::Stop() {
    StopRoutine(_routine);
    _routine = {};
    for (const ShineStep& step : _steps) {
        if (UIShineEffect* shine = step.ShineObject()) {
            shine->Stop();
            shine->ResetEffect();
        }
    }
}

void UIShineSequenceWidget::OnDisable() {
    // The routine has already ended with the object; the handle goes with it.
    _routine = {};
}

// Has no end of its own; it runs until Stop or until its object ends it.
platform::Routine UIShineSequenceWidget::Sequence() {
    co_await platform::Delay(_initialDelay, platform::DelayType::Scaled);
    while (true) {
        // Adds up the round's waits, with a negative delay counted as 0 so that it cannot cancel
        // out a real one. Delays of 0 and 0.3 with a loop delay of 0 give 0.3, and no extra frame
        // is needed.
        float waited = _loopDelay > 0.0f ? _loopDelay : 0.0f;
        for (const ShineStep& step : _steps) {
            waited += step.Delay() > 0.0f ? step.Delay() : 0.0f;
            co_await platform::Delay(step.Delay(), platform::DelayType::Scaled);
            if (UIShineEffect* shine = step.ShineObject()) {
                shine->Play();
            }
        }
        co_await platform::Delay(_loopDelay, platform::DelayType::Scaled);
        // A round without any wait would go round again within the same frame, for ever.
        if (waited <= 0.0f) {
            co_await platform::NextFrame();
        }
    }
}

}  // namespace brevok::OfferSystem::UI
