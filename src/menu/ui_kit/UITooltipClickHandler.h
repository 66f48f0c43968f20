// Hides the tooltip on any tap: in a frame where the primary finger (the mouse, or the first touch)
// goes down while its tooltip view shows a bubble. A press on a tooltip button hides it too; that
// button's click, on release, shows its tooltip anew. Template field "tooltipView": the view's path
// (empty: the view on this object).
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class InputSystem;
}

namespace Dravik::Tooltips {

class TooltipSystem;
class UITooltipView;

class UITooltipClickHandler final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(TooltipSystem& tooltipSystem, platform::InputSystem* input);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<UITooltipView> _tooltipView;
    TooltipSystem* _tooltipSystem = nullptr;
    platform::InputSystem* _input = nullptr;
};

}  // namespace Dravik::Tooltips
