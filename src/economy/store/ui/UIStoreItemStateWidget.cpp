/*
 * Applies one locked flag to a button and two groups of elements, setting everything again on each
 * call, so repeating a call with the same flag gives the same look.
 */
#include "economy/store/ui/UIStoreItemStateWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::Store {

void UIStoreItemStateWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIStoreItemStateWidget>("UIStoreItemStateWidget")
        .Field("button", &UIStoreItemStateWidget::_button)
        .Field("unlockedStateElements", &UIStoreItemStateWidget::_unlockedStateElements)
        .Field("lockedStateElements", &UIStoreItemStateWidget::_lockedStateElements);
}

void UIStoreItemStateWidget::UpdateLockedState(bool locked) {
    if (platform::Button* button = _button.Get()) {
        button->SetInteractable(!locked);
    }
    // Only the alpha changes and the objects stay active: locked gives 0 here and 1 in the list
    // below, unlocked the reverse. Entries that resolve to null are skipped.
    for (const platform::Ref<platform::CanvasGroup>& element : _unlockedStateElements) {
        if (platform::CanvasGroup* group = element.Get()) {
            group->SetAlpha(locked ? 0.0f : 1.0f);
        }
    }
    for (const platform::Ref<platform::CanvasGroup>& element : _lockedStateElements) {
        if (platform::CanvasGroup* group = element.Get()) {
            group->SetAlpha(locked ? 1.0f : 0.0f);
        }
    }
}

}  // namespace brevok::Store
