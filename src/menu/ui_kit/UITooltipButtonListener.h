// Shows the tooltip of a UITooltipParams when a button is clicked, from creation until destruction.
// Template fields "button" and "tooltipParams": paths of the button and of the params (empty: the
// ones on this object). UIShowTooltipByButton is the same for the buttons of the view screens; its
// button field is "uiButton".
#pragma once

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace Dravik::Tooltips {

class TooltipSystem;
class UITooltipParams;

class UITooltipButtonListener : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(TooltipSystem& tooltipSystem);

protected:
    void Awake() override;
    void OnDestroy() override;

    platform::Ref<platform::Button> _button;
    platform::Ref<UITooltipParams> _uiTooltipParams;

private:
    void OnClicked();

    TooltipSystem* _tooltipSystem = nullptr;
    platform::SubscriptionId _clicked = 0;
};

class UIShowTooltipByButton final : public UITooltipButtonListener {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
};

}  // namespace Dravik::Tooltips
