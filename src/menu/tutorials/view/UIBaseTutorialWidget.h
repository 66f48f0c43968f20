// A widget of an element animator (the pulsing frame, the pointing finger): started when the
// animator activates it, stopped (tweens killed, hidden) when deactivated or disabled. Its tweens
// are tagged with the widget and run in unscaled time, so a paused battle does not hold them.
// Main thread only.
#pragma once

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/view/TutorialHighlightData.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFwd.h"

namespace platform {
class TweenManager;
}

namespace Dravik::Tutorials {

class UIBaseTutorialWidget : public platform::Component {
public:
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    [[nodiscard]] ETutorialAnimationId AnimationId() const { return _animationId; }

    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
    // Starts the animation; kinds that place themselves by the highlight data do that too.
    virtual void Activate(const HighlightData& highlightData);
    void Deactivate() { StopAnimation(); }

protected:
    void OnDisable() override { StopAnimation(); }

    // Tweens of the widget's own parts that capture only the widget, so making one allocates
    // nothing (the UI shortcuts capture a reference to their target).
    platform::Tween FadeTo(float to, float duration);
    platform::Tween SizeTo(float side, float duration);
    platform::Tween RotateTo(float degrees, float duration);
    [[nodiscard]] virtual platform::CanvasGroup* Group() const = 0;
    [[nodiscard]] virtual platform::RectTransform* Container() const = 0;

    platform::TweenManager* _tweens = nullptr;
    ETutorialAnimationId _animationId = ETutorialAnimationId::NONE;
};

}  // namespace Dravik::Tutorials
