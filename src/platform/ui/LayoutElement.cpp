#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

namespace {

void Assign(float& field, float value, const GameObject& node) {
    if (field != value) {
        field = value;
        LayoutElement::MarkLayoutDirty(node);
    }
}

}  // namespace

void LayoutElement::MarkLayoutDirty(const GameObject& node) {
    if (Canvas* canvas = Canvas::Of(node)) {
        canvas->MarkLayoutDirty();
    }
}

void LayoutElement::OnEnable() {
    MarkLayoutDirty(GetGameObject());
}

void LayoutElement::OnDisable() {
    MarkLayoutDirty(GetGameObject());
}

void LayoutElement::SetMinSize(RectAxis axis, float size) {
    Assign(axis == RectAxis::Horizontal ? _minWidth : _minHeight, size, GetGameObject());
}

void LayoutElement::SetPreferredSize(RectAxis axis, float size) {
    Assign(axis == RectAxis::Horizontal ? _preferredWidth : _preferredHeight, size, GetGameObject());
}

void LayoutElement::SetFlexibleSize(RectAxis axis, float size) {
    Assign(axis == RectAxis::Horizontal ? _flexibleWidth : _flexibleHeight, size, GetGameObject());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore != _ignoreLayout) {
        _ignoreLayout = ignore;
        MarkLayoutDirty(GetGameObject());
    }
}

LayoutSizes LayoutElement::Overrides(RectAxis axis) const {
    return axis == RectAxis::Horizontal ? LayoutSizes{_minWidth, _preferredWidth, _flexibleWidth}
                                        : LayoutSizes{_minHeight, _preferredHeight, _flexibleHeight};
}

LayoutSizes LayoutElement::SizesOf(GameObject& node, RectAxis axis) {
    // Within a pass a node is measured once: its group, a fitter and the group
    // above all ask for the same sizes.
    const std::uint32_t pass = LayoutRebuilder::CurrentPass();
    const int slot = static_cast<int>(axis);
    RectTransform* rect = pass != 0 ? node.GetComponent<RectTransform>() : nullptr;
    if (rect != nullptr && rect->_measuredPass[slot] == pass) {
        return rect->_measured[slot];
    }
    const LayoutSizes sizes = Measure(node, axis);
    if (rect != nullptr) {
        rect->_measured[slot] = sizes;
        rect->_measuredPass[slot] = pass;
    }
    return sizes;
}

LayoutSizes LayoutElement::Measure(GameObject& node, RectAxis axis) {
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
        if (auto* element = component->As<ILayoutElement>()) {
            const LayoutSizes own = element->GetLayoutSizes(axis);
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        } else if (auto* layoutElement = component->As<LayoutElement>();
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
