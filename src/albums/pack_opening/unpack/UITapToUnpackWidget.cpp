/*
 * Passes the button's clicks on as OpenTriggered while the component is enabled, with _clicked
 * holding the subscription between OnEnable and OnDisable.
 */
#include "albums/pack_opening/unpack/UITapToUnpackWidget.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace brevok::App::Albums::PackOpening {

void UITapToUnpackWidget::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UITapToUnpackWidget>("UITapToUnpackWidget")
        .Field("uiContainer", &UITapToUnpackWidget::_uiContainer)
        .Field("uiButton", &UITapToUnpackWidget::_uiButton);
}

void UITapToUnpackWidget::OnEnable() {
    // A zero id means not subscribed; without this check a second subscription would raise
    // OpenTriggered twice for one tap.
    if (platform::Button* button = _uiButton.Get(); button != nullptr && _clicked == 0) {
        _clicked = button->Clicked.Subscribe([this] { OpenTriggered.Invoke(); });
    }
}

void UITapToUnpackWidget::OnDisable() {
    if (platform::Button* button = _uiButton.Get(); button != nullptr && _clicked != 0) {
        button->Clicked.Unsubscribe(_clicked);
    }
    // Cleared even when the button is gone, so the next OnEnable can subscribe again.
    _clicked = 0;
}

void UITapToUnpackWidget::Show() {
    SetActive(true);
    if (platform::View* container = _uiContainer.Get()) {
        container->Show();
    }
}

// The button is switched off before the animated hide starts, so taps on the fading area do not
// open the pack again.
void UITapToUnpackWidget::Hide() {
    SetActive(false);
    if (platform::View* container = _uiContainer.Get()) {
        container->Hide();
    }
}

void UITapToUnpackWidget::SetActive(bool active) {
    if (platform::Button* button = _uiButton.Get()) {
        button->SetInteractable(active);
    }
}

bool UITapToUnpackWidget::IsButtonActive() const {
    const platform::Button* button = _uiButton.Get();
    return button != nullptr && button->IsInteractable();
}

}  // namespace brevok::App::Albums::PackOpening
