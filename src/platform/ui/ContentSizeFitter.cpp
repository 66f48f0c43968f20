/*
 * Measures the node's content on one axis and writes the result to its RectTransform. A changed
 * mode, enabling and disabling each mark the layout dirty.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"

namespace platform {

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    if (horizontal != _horizontalFit || vertical != _verticalFit) {
        _horizontalFit = horizontal;
        _verticalFit = vertical;
        LayoutElement::MarkLayoutDirty(GetGameObject());
    }
}

void ContentSizeFitter::OnEnable() {
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void ContentSizeFitter::OnDisable() {
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void ContentSizeFitter::Fit(RectAxis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) {
        return;
    }
    GameObject& object = GetGameObject();
    // Only MinSize and PreferredSize get this far: with a minimum of 40 and a preferred size of
    // 120, they set 40 and 120.
    const LayoutSizes sizes = LayoutElement::SizesOf(object, axis);
    RectTransform::Of(object).SetSizeWithCurrentAnchors(
        axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace platform
