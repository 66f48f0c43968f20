/*
 * Connects a button's click to PerksScrollController for one upgrade type. Construct finds the
 * button and subscribes; OnDestroy undoes exactly that subscription.
 */
#include "core_upgrades/perks/screen/UIChangeScrollerSelectionButton.h"

#include "core_upgrades/perks/screen/PerksScrollController.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::CoreUpgrades::Perks {

void UIChangeScrollerSelectionButton::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIChangeScrollerSelectionButton>(registry, "UIChangeScrollerSelectionButton")
        .Field("upgradeType", &UIChangeScrollerSelectionButton::_upgradeType)
        .Field("button", &UIChangeScrollerSelectionButton::_button);
}

// The template's button wins over the one on the same node. With neither, the component stays idle
// and nothing is subscribed.
void UIChangeScrollerSelectionButton::Construct(PerksScrollController& scroll) {
    _scroll = &scroll;
    platform::Button* button = _button.Get();
    if (button == nullptr) {
        button = GetGameObject().GetComponent<platform::Button>();
    }
    if (button == nullptr) {
        return;
    }
    // The button actually subscribed to is kept apart, since the fallback is not written back to
    // _button.
    _hooked = platform::Ref<platform::Button>(button);
    // The type is read at the click, so a later change of _upgradeType takes effect.
    _clicked = button->Clicked.Subscribe([this] { _scroll->ChangeScrollerSelection(_upgradeType); });
}

void UIChangeScrollerSelectionButton::OnDestroy() {
    // Empty when no button was hooked or the button is already gone.
    if (platform::Button* button = _hooked.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
