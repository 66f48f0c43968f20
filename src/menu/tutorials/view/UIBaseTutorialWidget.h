// A widget of an element animator (the pulsing frame, the pointing finger): started when the
// animator activates it, stopped (tweens killed, hidden) when deactivated or disabled. Its tweens
// are tagged with the widget and run in unscaled time, so a paused battle does not hold them.
// Main thread only.
#pragma once

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/view/TutorialHighlightData.h"
#include "platform/scene/Component.h"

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

    platform::TweenManager* _tweens = nullptr;
    ETutorialAnimationId _animationId = ETutorialAnimationId::NONE;
};

}  // namespace Dravik::Tutorials
