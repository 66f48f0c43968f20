/*
 * Shows the settings popup with the one block of buttons that suits the platform and the rating
 * state, and opens it from a menu button. The opener spawns the popup and calls Show, which
 * activates the node, turns all variants off, picks one and then shows the popup itself. The
 * current variant passes rate-us clicks up through an event; the popup sends the request and picks
 * the variant again when the answer comes. Only the current variant is subscribed to, so changing
 * it must go through SetCurrentContent.
 */
#include "menu/settings/UISettingsPopup.h"

#include "app/info/platform/RuntimePlatform.h"
#include "menu/settings/UISettingsButtons.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIHideByBackButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Popup.h"
#include "services/rate_us/RateUs.h"

namespace brevok::Menu {

using Dravik::AppInfo::ERuntimePlatform;

void UISettingsPopup::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISettingsPopup>(registry, POPUP_NAME);
}

void UISettingsPopup::Construct(Dravik::Ratings::RateUs& rateUs, Dravik::AppInfo::IRuntimePlatform& runtimePlatform) {
    _rateUs = &rateUs;
    _runtimePlatform = &runtimePlatform;
}

// A part that is not found leaves its Ref empty, and the methods below check for that before use.
void UISettingsPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _uiPopup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _hideByBackButton = platform::Ref<UIHideByBackButton>(root.GetComponent<UIHideByBackButton>());
    _iOSContent = platform::Ref<UISettingsContent>(platform::FindPart<UISettingsContent>(root, "panel/variants/ios"));
    _androidContent =
        platform::Ref<UISettingsContent>(platform::FindPart<UISettingsContent>(root, "panel/variants/android"));
    _androidWithRateUsContent = platform::Ref<UISettingsContent>(
        platform::FindPart<UISettingsContent>(root, "panel/variants/android_rate_us"));
    _commonContent =
        platform::Ref<UISettingsContent>(platform::FindPart<UISettingsContent>(root, "panel/variants/common"));
}

// Unsubscribing from the current variant is enough, since SetCurrentContent drops the previous
// subscription at each change.
void UISettingsPopup::OnDestroy() {
    if (UISettingsContent* current = _currentSettingsContent.Get()) {
        current->RateUsRequested.Unsubscribe(_rateUsRequested);
    }
    _currentSettingsContent = {};
}

void UISettingsPopup::Show() {
    // Activating first runs Awake on a popup spawned inactive, which finds the variants.
    GetGameObject().SetActive(true);
    // SetCurrentContent turns off only the variant it tracked before, so on a first show a variant
    // left active in the layout would stay visible beside the chosen one.
    for (UISettingsContent* content : {_iOSContent.Get(), _androidContent.Get(), _androidWithRateUsContent.Get(),
                                       _commonContent.Get()}) {
        if (content != nullptr) {
            content->SetActive(false);
        }
    }
    SetCurrentContent(GetCurrentContent());
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

// Without a platform service the choice falls to the common variant, and without a rating service
// rating counts as unavailable. On Android, CanShowInSettings returning true gives
// "android_rate_us" and false gives "android"; on iPhone the answer makes no difference. The
// result is null when the chosen variant was not found.
UISettingsContent* UISettingsPopup::GetCurrentContent() const {
    const ERuntimePlatform current = _runtimePlatform != nullptr ? _runtimePlatform->Current() : ERuntimePlatform::Desktop;
    const bool canRate = _rateUs != nullptr && _rateUs->CanShowInSettings();
    if (current == ERuntimePlatform::IPhone) {
        return _iOSContent.Get();
    }
    if (current == ERuntimePlatform::Android) {
        return canRate ? _androidWithRateUsContent.Get() : _androidContent.Get();
    }
    return _commonContent.Get();
}

// Also works when the new variant is the current one: it is unsubscribed and switched off, then
// set up and switched on again, so one click never raises two requests.
void UISettingsPopup::SetCurrentContent(UISettingsContent* content) {
    if (UISettingsContent* current = _currentSettingsContent.Get()) {
        current->SetActive(false);
        current->RateUsRequested.Unsubscribe(_rateUsRequested);
    }
    // Stored even when null, so that neither CurrentContent nor a later unsubscribe refers to the
    // old variant.
    _currentSettingsContent = platform::Ref<UISettingsContent>(content);
    if (content == nullptr) {
        return;
    }
    // Runs while the variant is still off, so the consent buttons have their visibility settled
    // before the player sees them.
    content->Setup();
    _rateUsRequested = content->RateUsRequested.Subscribe([this] { OnRateUsRequested(); });
    content->SetActive(true);
}

void UISettingsPopup::OnRateUsRequested() {
    if (_rateUs == nullptr) {
        return;
    }
    // Blocked before the request goes out and restored only in its callback, so the popup stays
    // open under the rating window.
    if (UIHideByBackButton* hider = _hideByBackButton.Get()) {
        hider->SetHideByBackButton(false);
    }
    // A Ref in place of this, because the popup may be gone when the answer arrives; then nothing
    // is left to update.
    platform::Ref<UISettingsPopup> self(this);
    _rateUs->Request(true, SETTINGS_NOT_RATED, [self](bool, int) {
        UISettingsPopup* popup = self.Get();
        if (popup == nullptr) {
            return;
        }
        // Chosen afresh from the service, not from the callback's arguments. If CanShowInSettings
        // has turned false on Android, "android_rate_us" gives way to "android".
        popup->SetCurrentContent(popup->GetCurrentContent());
        if (UIHideByBackButton* hider = popup->_hideByBackButton.Get()) {
            hider->SetHideByBackButton(true);
        }
    });
}

void UISettingsContent::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISettingsContent>(registry, "UISettingsContent");
}

void UISettingsContent::Setup() {
    // The variant is inactive at this point, so the search has to reach buttons on inactive nodes.
    for (auto* button : GetGameObject().GetComponentsInChildren<UIConsentWindowButton>(true)) {
        button->CheckVisibility();
    }
}

void UISettingsContent::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

// Subscribes on each enable and is paired with OnDisable, so a hidden variant does not listen and
// repeated switching does not stack handlers.
void UISettingsContent::OnEnable() {
    // Only the variants that offer rate-us have the button.
    platform::GameObject* rateUs = GetGameObject().Find("rate_us");
    if (auto* button = rateUs != nullptr ? rateUs->GetComponent<platform::Button>() : nullptr) {
        _rateUsButton = platform::Ref<platform::Button>(button);
        _rateUsClicked = button->Clicked.Subscribe([this] { RateUsRequested.Invoke(); });
    }
}

void UISettingsContent::OnDisable() {
    if (platform::Button* button = _rateUsButton.Get()) {
        button->Clicked.Unsubscribe(_rateUsClicked);
    }
    // Cleared so that a second disable, or an enable that finds no button, has no old subscription
    // to act on.
    _rateUsButton = {};
}

void UISettingsOpener::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISettingsOpener>(registry, "UISettingsOpener");
}

// Subscribing here, after the service is stored, means a click cannot arrive before there is
// something to spawn with.
void UISettingsOpener::Construct(IGamePopupDiSpawnService& popups) {
    _popupDiSpawnService = &popups;
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        _settingsButton = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UISettingsOpener::OnDestroy() {
    if (platform::Button* button = _settingsButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UISettingsOpener::OnClicked() {
    // Guards against a second popup from repeated taps. The Ref turns null once the popup is
    // destroyed, and the next tap then spawns a new one.
    if (_settingsPopup.Get() != nullptr || _popupDiSpawnService == nullptr) {
        return;
    }
    UISettingsPopup* popup = _popupDiSpawnService->SpawnPopup<UISettingsPopup>(UISettingsPopup::POPUP_NAME, true);
    _settingsPopup = platform::Ref<UISettingsPopup>(popup);
    // Spawning may yield no popup; the Ref then stays empty and the next tap tries again.
    if (popup != nullptr) {
        popup->Show();
    }
}

}  // namespace brevok::Menu
