/*
 * Show and Hide keep two separate parts in step, the hide-on-back component through SetActive and
 * the area through its View, and either part is skipped when its reference is empty.
 */
#include "albums/pack_opening/unpack/UITapToContinueWidget.h"

#include "menu/shell/UIHideByBackButton.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/ui/View.h"

namespace brevok::App::Albums::PackOpening {

void UITapToContinueWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors&) {
    registry.Register<UITapToContinueWidget>("UITapToContinueWidget")
        .Field("uiContainer", &UITapToContinueWidget::_uiContainer)
        .Field("hideByBackButton", &UITapToContinueWidget::_hideByBackButton);
}

void UITapToContinueWidget::Show() {
    SetActive(true);
    if (platform::View* container = _uiContainer.Get()) {
        container->Show();
    }
}

// Input is blocked before the area goes, and the hide takes no time, so nothing of an earlier show
// lingers in the next.
void UITapToContinueWidget::Hide() {
    SetActive(false);
    if (platform::View* container = _uiContainer.Get()) {
        container->Hide(true);
    }
}

void UITapToContinueWidget::SetActive(bool active) {
    if (Menu::UIHideByBackButton* hideByBack = _hideByBackButton.Get()) {
        hideByBack->SetDisableState(!active);
    }
}

}  // namespace brevok::App::Albums::PackOpening
