/*
 * Switches the ribbon between its two captions on each show; both parts are set every time, so
 * nothing carries over from the previous show, and a missing part is skipped.
 */
#include "menu/result/win/UIRibbonWinScreenWidget.h"

#include "menu/result/IWinScreenController.h"

namespace brevok::Menu {

void UIRibbonWinScreenWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRibbonWinScreenWidget>("UIRibbonWinScreenWidget");
}

void UIRibbonWinScreenWidget::OnShowStarted(IWinScreenController& controller) {
    const bool last = controller.IsLastStageOnLevel();
    if (platform::GameObject* stage = GetGameObject().Find("stage")) {
        stage->SetActive(!last);
    }
    if (platform::GameObject* level = GetGameObject().Find("level")) {
        level->SetActive(last);
    }
}

}  // namespace brevok::Menu
