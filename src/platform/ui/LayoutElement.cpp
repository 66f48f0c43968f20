#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace platform {

void LayoutElement::SetMinSize(RectAxis axis, float size) {
    (axis == RectAxis::Horizontal ? _minWidth : _minHeight) = size;
}

void LayoutElement::SetPreferredSize(RectAxis axis, float size) {
    (axis == RectAxis::Horizontal ? _preferredWidth : _preferredHeight) = size;
}

void LayoutElement::SetFlexibleSize(RectAxis axis, float size) {
    (axis == RectAxis::Horizontal ? _flexibleWidth : _flexibleHeight) = size;
}

LayoutSizes LayoutElement::Overrides(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? LayoutSizes{_minWidth, _preferredWidth, _flexibleWidth}
                                        : LayoutSizes{_minHeight, _preferredHeight, _flexibleHeight};
}

LayoutSizes LayoutElement::SizesOf(GameObject& node, RectAxis axis) {
    LayoutSizes sizes;
    if (!node.ActiveInHierarchy()) {
        return sizes;
    }
    const LayoutElement* overrides = nullptr;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component* component = node.GetComponentAt(i);
        if (component == nullptr || component->IsDestroyed() || !component->IsEnabled()) {
            continue;
        }
        if (auto* element = dynamic_cast<ILayoutElement*>(component)) {
            const LayoutSizes own = element->GetLayoutSizes(axis);
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        } else if (auto* layoutElement = dynamic_cast<LayoutElement*>(component);
                   layoutElement != nullptr && overrides == nullptr) {
            overrides = layoutElement;
        }
    }
    if (overrides != nullptr) {
        const LayoutSizes set = overrides->Overrides(axis);
        if (set.min >= 0.0f) {
            sizes.min = set.min;
        }
        if (set.preferred >= 0.0f) {
            sizes.preferred = set.preferred;
        }
        if (set.flexible >= 0.0f) {
            sizes.flexible = set.flexible;
        }
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool LayoutElement::TakesPartInLayout(const GameObject& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return false;
    }
    const LayoutElement* element = node.GetComponent<LayoutElement>();
    return element == nullptr || !element->IsEnabled() || !element->_ignoreLayout;
}

}  // namespace platform
