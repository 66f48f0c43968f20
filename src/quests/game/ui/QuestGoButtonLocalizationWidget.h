// The unavailable look of a quest's GO button: each fill copies the quest's "GO unavailable" term
// into the button's tooltip, and a tap on the button shows that tooltip. Template fields:
// "tooltipParams" (the UITooltipParams), "button".
#pragma once

#include "platform/scene/Ref.h"
#include "quests/library/panel/UIQuestItem.h"

namespace platform {
class Button;
}
namespace Dravik::Tooltips {
class TooltipSystem;
class UITooltipParams;
}  // namespace Dravik::Tooltips

namespace Dravik::Quests::Tooltips {

class QuestGoButtonLocalizationWidget final : public BaseQuestWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Tooltips::TooltipSystem& tooltipSystem);
    void UpdateContent(const QuestData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<Dravik::Tooltips::UITooltipParams> _uiTooltipParams;
    platform::Ref<platform::Button> _button;
    Dravik::Tooltips::TooltipSystem* _tooltipSystem = nullptr;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace Dravik::Quests::Tooltips
