/*
 * Takes one hold on the back button while the component is enabled and gives it back on disabling.
 * Construct and OnEnable both lead to Apply, which acts once both have happened; _holding keeps
 * take and release in pairs.
 */
#include "menu/shell/UIDisableBackButtonWhileActive.h"

#include "menu/shell/BackButtonWrapper.h"

namespace brevok::Menu {

void UIDisableBackButtonWhileActive::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDisableBackButtonWhileActive>(registry, "UIDisableBackButtonWhileActive")
        .Field("strongDisable", &UIDisableBackButtonWhileActive::_strongDisable);
}

// Whichever of injection and enabling comes last takes the hold.
void UIDisableBackButtonWhileActive::Construct(BackButtonWrapper& backButton) {
    _backButton = &backButton;
    Apply();
}

void UIDisableBackButtonWhileActive::OnEnable() {
    _enabled = true;
    Apply();
}

void UIDisableBackButtonWhileActive::Apply() {
    // Enabled first, then constructed: the first call stops at the null pointer, the second takes
    // the hold. A further call while holding takes nothing.
    if (!_enabled || _backButton == nullptr || _holding) {
        return;
    }
    _holding = true;
    if (_strongDisable) {
        _backButton->StrongDisable();
    } else {
        _backButton->Disable();
    }
}

void UIDisableBackButtonWhileActive::OnDisable() {
    _enabled = false;
    if (!_holding || _backButton == nullptr) {
        return;
    }
    _holding = false;
    // _strongDisable must not change while a hold is out, or the release would go to the other
    // switch.
    if (_strongDisable) {
        _backButton->StrongEnable();
    } else {
        _backButton->Enable();
    }
}

}  // namespace brevok::Menu
