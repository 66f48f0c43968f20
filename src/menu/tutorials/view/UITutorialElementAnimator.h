// The pooled frame-and-finger holder of one highlighted element: placed on the element's animation
// area, it activates exactly the widgets whose kind the step asks for. All widgets are inactive
// when it wakes and after Deactivate. Main thread only.
#pragma once

#include <vector>

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/view/TutorialHighlightData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFwd.h"

namespace Dravik::Tutorials {

class UIBaseTutorialWidget;

class UITutorialElementAnimator final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Moves to target's position and size, then activates the widgets of animationIds (an empty
    // list leaves every widget inactive).
    void Activate(platform::RectTransform& target, const HighlightData& highlightData,
                  const std::vector<ETutorialAnimationId>& animationIds);
    // Every widget stopped and inactive.
    void Deactivate();

    [[nodiscard]] const std::vector<platform::Ref<UIBaseTutorialWidget>>& Widgets() const { return _widgets; }
    // The active widget of that kind, or null.
    [[nodiscard]] UIBaseTutorialWidget* ActiveWidget(ETutorialAnimationId id) const;
    [[nodiscard]] platform::RectTransform* Rect() const { return _rectTransform; }

protected:
    void Awake() override;

private:
    std::vector<platform::Ref<UIBaseTutorialWidget>> _widgets;
    platform::RectTransform* _rectTransform = nullptr;
};

}  // namespace Dravik::Tutorials
