/*
 * Calls the static Register of each settings and rate-us component with the registry and injectors
 * it is given. A new component of these screens needs its own call here before templates that use
 * it are loaded.
 */
#include "menu/settings/SettingsUiComponents.h"

#include "menu/rate_us/UIRateUsPopup.h"
#include "menu/settings/UILanguageController.h"
#include "menu/settings/UINicknameChanger.h"
#include "menu/settings/UISettingsButtons.h"
#include "menu/settings/UISettingsOld.h"
#include "menu/settings/UISettingsPopup.h"
#include "menu/settings/UISettingsToggles.h"

namespace brevok::Menu {

void RegisterSettingsComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    UIMusicToggle::Register(registry, injectors);
    UISoundToggle::Register(registry, injectors);
    UIVibrationToggle::Register(registry, injectors);
    UISettingsPopup::Register(registry, injectors);
    UISettingsContent::Register(registry, injectors);
    UISettingsOpener::Register(registry, injectors);
    UIGdprButton::Register(registry, injectors);
    UIConsentButton::Register(registry, injectors);
    UIRestorePurchaseButton::Register(registry, injectors);
    UIAppVersionLabel::Register(registry, injectors);
    UILanguageController::Register(registry, injectors);
    UINicknameChanger::Register(registry, injectors);
    // This type, like Section below, takes the registry alone: it gets no injectors, so a
    // dependency added to it would first need a Register that accepts them, as the other
    // components have.
    UISettingToggle::Register(registry);
    UISettingsOld::Register(registry, injectors);
    Section::Register(registry);
    UIRateUsPopup::Register(registry, injectors);
    UIRateUsCloseButton::Register(registry, injectors);
}

}  // namespace brevok::Menu
