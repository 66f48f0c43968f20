// The tutorial services' handle on the tutorial view: shows and hides it, fades its back layer and
// highlights or fades one tutorial button's element. Every call does nothing while the view is
// gone (its scene object destroyed). Main thread only.
#pragma once

#include <vector>

#include "menu/tutorials/TutorialConfig.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace Dravik::Tutorials {

class UIBaseTutorialButton;
class UITutorialView;

class UITutorialHighlightSystem final {
public:
    using Inject = platform::di::Inject<UITutorialView*>;
    explicit UITutorialHighlightSystem(UITutorialView* view);
    UITutorialHighlightSystem(const UITutorialHighlightSystem&) = delete;
    UITutorialHighlightSystem& operator=(const UITutorialHighlightSystem&) = delete;

    // The view, or null when none is bound or it is gone.
    [[nodiscard]] UITutorialView* View() const { return _view.Get(); }

    void ShowView();
    void HideView();
    void ShowBackFade(float delay, float duration);
    void HideBackFade(float delay, float duration);
    // Holes over the button's highlight data, then its animator (none when animationIds is null).
    void HighlightElement(const UIBaseTutorialButton& button,
                          const std::vector<ETutorialAnimationId>* animationIds);
    // Removes the holes and the animator recorded under the button's id.
    void FadeElement(const UIBaseTutorialButton& button);

private:
    platform::Ref<UITutorialView> _view;
};

}  // namespace Dravik::Tutorials
