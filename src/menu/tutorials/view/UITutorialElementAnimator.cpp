/*
 * Fits the holder over a target, then switches its widgets on or off by kind. Activate sizes and
 * centres the holder before it starts the wanted widgets; Deactivate stops each widget and hides
 * it again. The loops over the widget references skip those that resolve to null.
 */
#include "menu/tutorials/view/UITutorialElementAnimator.h"
#include "menu/tutorials/view/UISyncRectTransforms.h"

#include <algorithm>
#include <cmath>

#include "menu/tutorials/view/UIBaseTutorialWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Tutorials {

void UITutorialElementAnimator::Register(platform::ComponentRegistry& registry) {
    registry.Register<UITutorialElementAnimator>("UITutorialElementAnimator")
        .Field("widgets", &UITutorialElementAnimator::_widgets);
}

void UITutorialElementAnimator::Awake() {
    _rectTransform = &platform::RectTransform::Of(GetGameObject());
    for (const auto& widget : _widgets) {
        if (UIBaseTutorialWidget* component = widget.Get()) {
            component->GetGameObject().SetActive(false);
        }
    }
}

void UITutorialElementAnimator::Activate(platform::RectTransform& target, const HighlightData& highlightData,
                                         const std::vector<ETutorialAnimationId>& animationIds) {
    // A null rect means Awake has not set it yet, so it is fetched here before the first use.
    if (_rectTransform == nullptr) {
        _rectTransform = &platform::RectTransform::Of(GetGameObject());
    }
    const glm::vec2 scale = _rectTransform->GetTransform().LossyScale();
    const glm::vec2 pixels = target.WorldRect().size;
    // WorldRect gives the size after scaling, while the size delta is taken before it, so the
    // scale is divided out: 300 wide at scale 1.5 gives 200. The absolute value keeps a mirrored
    // holder's size positive, and a zero scale falls back to the unscaled number.
    _rectTransform->SetSizeDelta({scale.x != 0.0f ? pixels.x / std::abs(scale.x) : pixels.x,
                                  scale.y != 0.0f ? pixels.y / std::abs(scale.y) : pixels.y});
    UISyncRectTransforms::CenterOn(*_rectTransform, target.WorldRect().Center());
    for (const auto& widget : _widgets) {
        UIBaseTutorialWidget* component = widget.Get();
        if (component == nullptr) {
            continue;
        }
        const bool wanted = std::find(animationIds.begin(), animationIds.end(), component->AnimationId()) !=
                            animationIds.end();
        // The object is switched on before its animation starts; a widget not asked for is only
        // hidden.
        component->GetGameObject().SetActive(wanted);
        if (wanted) {
            component->Activate(highlightData);
        }
    }
}

void UITutorialElementAnimator::Deactivate() {
    for (const auto& widget : _widgets) {
        if (UIBaseTutorialWidget* component = widget.Get()) {
            component->Deactivate();
            component->GetGameObject().SetActive(false);
        }
    }
}

// Looks at the widget's own active flag, not its parents'. If two active widgets share a kind, the
// first in the list is returned.
UIBaseTutorialWidget* UITutorialElementAnimator::ActiveWidget(ETutorialAnimationId id) const {
    for (const auto& widget : _widgets) {
        UIBaseTutorialWidget* component = widget.Get();
        if (component != nullptr && component->AnimationId() == id &&
            component->GetGameObject().ActiveSelf()) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace Dravik::Tutorials
