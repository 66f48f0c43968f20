// ContentSizeFitter: sizes its own node to its content's min or preferred
// size on each axis (a text, or a layout group of its children), as a scroll
// view's content or a tooltip bubble does. Unconstrained leaves the axis
// alone. Runs in the layout passes, before a layout group on the same node.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public ILayoutController {
public:
    ContentSizeFitter() = default;

    void SetFit(FitMode horizontal, FitMode vertical);

    void SetLayoutHorizontal() override { Fit(RectAxis::Horizontal, _horizontalFit); }
    void SetLayoutVertical() override { Fit(RectAxis::Vertical, _verticalFit); }
    [[nodiscard]] bool ControlsOwnRect() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::UiFields;

    void Fit(RectAxis axis, FitMode mode);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::PreferredSize;
};

}  // namespace platform
