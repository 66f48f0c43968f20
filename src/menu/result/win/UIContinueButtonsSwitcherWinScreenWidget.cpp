/*
 * Chooses the continue caption at each show from ShowMultiplyContainer, the same answer that
 * selects the animation variant.
 */
#include "menu/result/win/UIContinueButtonsSwitcherWinScreenWidget.h"

#include "menu/result/IWinScreenController.h"

namespace brevok::Menu {

void UIContinueButtonsSwitcherWinScreenWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIContinueButtonsSwitcherWinScreenWidget>("UIContinueButtonsSwitcherWinScreenWidget");
}

void UIContinueButtonsSwitcherWinScreenWidget::OnShowStarted(IWinScreenController& controller) {
    const bool offer = controller.ShowMultiplyContainer();
    // The two parts get opposite states, so one caption shows at a time; a missing part is skipped
    // and the other is still set.
    if (platform::GameObject* noThanks = GetGameObject().Find("nothanks")) {
        noThanks->SetActive(offer);
    }
    if (platform::GameObject* next = GetGameObject().Find("next")) {
        next->SetActive(!offer);
    }
}

}  // namespace brevok::Menu
