/*
 * Passes show and hide requests on to one view and reports its state; with no view the requests do
 * nothing.
 */
#include "abilities/leader/ui/UIAbilityGoWidget.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/View.h"

namespace brevok::Abilities::UI {

void UIAbilityGoWidget::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAbilityGoWidget>(registry, "UIAbilityGoWidget")
        .Field("uiContainer", &UIAbilityGoWidget::_uiContainer);
}

void UIAbilityGoWidget::OnEnable() {
    if (platform::View* view = _uiContainer.Get()) {
        // The flag skips the view's hide animation, unlike Hide below, so no leftover mark is seen
        // fading when the button returns.
        view->Hide(true);
    }
}

void UIAbilityGoWidget::Show() {
    if (platform::View* view = _uiContainer.Get()) {
        view->Show();
    }
}

void UIAbilityGoWidget::Hide() {
    if (platform::View* view = _uiContainer.Get()) {
        view->Hide();
    }
}

bool UIAbilityGoWidget::IsShown() const {
    platform::View* view = _uiContainer.Get();
    // A view still animating in counts as shown already; a missing view counts as not shown.
    return view != nullptr && (view->IsVisible() || view->IsShowing());
}

}  // namespace brevok::Abilities::UI
