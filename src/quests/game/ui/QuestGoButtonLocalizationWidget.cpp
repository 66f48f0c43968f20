/*
 * Links a quest's GO button to a tooltip that is refilled with each quest. UpdateContent writes
 * the term into the tooltip params, and the click handler reads those params only when tapped, so
 * it shows the latest term without subscribing again. The tooltip system arrives through
 * Construct, the other two parts from the template.
 */
#include "quests/game/ui/QuestGoButtonLocalizationWidget.h"

#include "menu/ui_kit/TooltipData.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace Dravik::Quests::Tooltips {

void QuestGoButtonLocalizationWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<QuestGoButtonLocalizationWidget>(registry, "QuestGoButtonLocalizationWidget")
        .Field("tooltipParams", &QuestGoButtonLocalizationWidget::_uiTooltipParams)
        .Field("button", &QuestGoButtonLocalizationWidget::_button);
}

void QuestGoButtonLocalizationWidget::Construct(Dravik::Tooltips::TooltipSystem& tooltipSystem) {
    _tooltipSystem = &tooltipSystem;
}

void QuestGoButtonLocalizationWidget::Awake() {
    // Without a button in the template there is no subscription, and the widget still fills the
    // tooltip text.
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            Dravik::Tooltips::UITooltipParams* params = _uiTooltipParams.Get();
            // Both are checked at tap time, so a tap without an injected system or without params
            // does nothing.
            if (_tooltipSystem != nullptr && params != nullptr) {
                _tooltipSystem->ShowTooltip(params->Params());
            }
        });
    }
}

void QuestGoButtonLocalizationWidget::OnDestroy() {
    // The button may be gone before the widget, in which case there is nothing left to unsubscribe
    // from.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void QuestGoButtonLocalizationWidget::UpdateContent(const QuestData& data) {
    if (Dravik::Tooltips::UITooltipParams* params = _uiTooltipParams.Get()) {
        params->ChangeLocalizedString(data.LocalizedGOUnavailable().Term);
    }
}

}  // namespace Dravik::Quests::Tooltips
