// SafeArea: anchors its node to the screen's safe area (clear of notches and
// rounded corners), as set on the UiSystem. The node's parent must cover the
// whole canvas (the canvas itself, or a full-stretch child of it). Applied
// in every layout pass, so rotations and window resizes follow.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

class SafeArea final : public Component, public ILayoutController {
public:
    SafeArea() = default;

    // Sets the anchors now.
    void Apply();

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}
    [[nodiscard]] bool ControlsOwnRect() const override { return true; }

protected:
    void OnEnable() override;
};

}  // namespace platform
