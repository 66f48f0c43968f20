#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"

namespace platform {

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    _horizontalFit = horizontal;
    _verticalFit = vertical;
}

void ContentSizeFitter::Fit(RectAxis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) {
        return;
    }
    GameObject& object = GetGameObject();
    const LayoutSizes sizes = LayoutElement::SizesOf(object, axis);
    RectTransform::Of(object).SetSizeWithCurrentAnchors(
        axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace platform
