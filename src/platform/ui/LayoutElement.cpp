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
    // The nearest rectangle up the chain marks its part of the layout, as Canvas::Of finds the canvas.
    for (const GameObject* object = &node; object != nullptr; object = object->Parent()) {
        if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
            rect->MarkLayoutDirty();
            return;
        }
        if (Canvas* canvas = object->GetComponent<Canvas>()) {
            canvas->MarkLayoutDirty();
            return;
        }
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
    RectTransform* rect = LayoutRebuilder::CurrentPass() != 0 ? node.GetComponent<RectTransform>() : nullptr;
    return rect != nullptr ? SizesOf(*rect, axis) : Measure(node, axis, nullptr);
}

LayoutSizes LayoutElement::SizesOf(RectTransform& node, RectAxis axis) {
    // Within a pass a node is measured once: its group, a fitter and the group
    // above all ask for the same sizes. Between passes the sizes hold until the
    // node is marked, except where everything is measured afresh.
    const std::uint64_t pass = LayoutRebuilder::CurrentPass();
    if (pass == 0) {
        return Measure(node.GetGameObject(), axis, &node);
    }
    const int slot = static_cast<int>(axis);
    detail::LayoutState& state = node._layout;
    const std::uint64_t measured = state.measuredAt[slot];
    if (measured == pass || (!LayoutRebuilder::MeasuringAfresh() && measured > state.markedAt)) {
        return state.measured[slot];
    }
    const LayoutSizes sizes = Measure(node.GetGameObject(), axis, &node);
    state.measured[slot] = sizes;
    state.measuredAt[slot] = pass;
    return sizes;
}

LayoutSizes LayoutElement::Measure(GameObject& node, RectAxis axis, const RectTransform* rect) {
    LayoutSizes sizes;
    if (!node.ActiveInHierarchy()) {
        return sizes;
    }
    const LayoutElement* overrides = nullptr;
    auto take = [&](Component* component, ILayoutElement* element, LayoutElement* layoutElement) {
        if (component == nullptr || component->IsDestroyed() || !component->IsEnabled()) {
            return;
        }
        if (element != nullptr) {
            const LayoutSizes own = element->GetLayoutSizes(axis);
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        } else if (layoutElement != nullptr && overrides == nullptr) {
            overrides = layoutElement;
        }
    };
    if (rect != nullptr) {
        const std::vector<detail::LayoutPart>& parts = LayoutRebuilder::Parts(*rect);
        // By index: measuring may add components, and the list is found again.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const detail::LayoutPart part = parts[i];
            take(part.component, part.element, part.overrides);
        }
    } else {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component* component = node.GetComponentAt(i);
            take(component, component != nullptr ? component->As<ILayoutElement>() : nullptr,
                 component != nullptr ? component->As<LayoutElement>() : nullptr);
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
    if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
        return TakesPartInLayout(*rect);
    }
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return false;
    }
    const LayoutElement* element = node.GetComponent<LayoutElement>();
    return element == nullptr || !element->IsEnabled() || !element->_ignoreLayout;
}

bool LayoutElement::TakesPartInLayout(const RectTransform& node) {
    const GameObject& object = node.GetGameObject();
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return false;
    }
    for (const detail::LayoutPart& part : LayoutRebuilder::Parts(node)) {
        if (part.overrides != nullptr && !part.component->IsDestroyed()) {
            return !part.overrides->IsEnabled() || !part.overrides->_ignoreLayout;
        }
    }
    return true;
}

}  // namespace platform
