// Opens a tooltip from a button of the core upgrades screen: a click shows the tooltip its
// UITooltipParams describe. Template fields "button" and "uiTooltipParams": the button and the
// params (empty: the ones on this object). Listens from creation until destruction.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Tooltips {
class TooltipSystem;
class UITooltipParams;
}  // namespace Dravik::Tooltips

namespace brevok::CoreUpgrades::External {

class UITooltipUIButtonListener final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Tooltips::TooltipSystem& tooltipSystem);

    // Shows the tooltip of the params; nothing before Construct or without params.
    void OnButtonClicked();

    platform::Ref<platform::Button> _button;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _uiTooltipParams;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Dravik::Tooltips::TooltipSystem* _tooltipSystem = nullptr;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::CoreUpgrades::External
