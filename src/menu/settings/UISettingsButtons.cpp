/*
 * Connects the settings screen's consent, restore and version parts to their services. The two
 * consent buttons share the flow of UIConsentWindowButton, which subscribes the click and sets the
 * visibility, and supply only the support check and the window to open. The restore button and the
 * version label each do their work once, in Start, from an injected service that may be null.
 */
#include "menu/settings/UISettingsButtons.h"

#include "app/info/build_info/BuildInfoDataProvider.h"
#include "menu/settings/SettingsSeams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"

namespace brevok::Menu {

void UIConsentWindowButton::Start() {
    if (auto* button = platform::FindPart<platform::Button>(GetGameObject(), "container/button")) {
        _button = platform::Ref<platform::Button>(button);
        // Subscribed whether or not the window is supported; visibility is settled separately
        // below. The service is looked up at click time, and a click without one does nothing.
        _clicked = button->Clicked.Subscribe([this] {
            if (_consent != nullptr) {
                Open(*_consent);
            }
        });
    }
    CheckVisibility();
}

void UIConsentWindowButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Switches the "container" child and not the component's own object, which stays active, so the
// check can be repeated and can show the button again.
void UIConsentWindowButton::CheckVisibility() {
    if (platform::GameObject* container = GetGameObject().Find("container")) {
        container->SetActive(_consent != nullptr && IsSupported(*_consent));
    }
}

void UIGdprButton::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGdprButton>(registry, "UIGdprButton");
}

// GDPR and consent support are asked separately, so either button can be visible without the
// other.
bool UIGdprButton::IsSupported(const ISettingsConsent& consent) const {
    return consent.IsGdprSupported();
}

void UIGdprButton::Open(ISettingsConsent& consent) {
    consent.ShowGdprForExistsUser();
}

void UIConsentButton::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIConsentButton>(registry, "UIConsentButton");
}

bool UIConsentButton::IsSupported(const ISettingsConsent& consent) const {
    return consent.IsConsentSupported();
}

void UIConsentButton::Open(ISettingsConsent& consent) {
    consent.ShowConsentForExistsUser();
}

void UIRestorePurchaseButton::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRestorePurchaseButton>(registry, "UIRestorePurchaseButton");
}

void UIRestorePurchaseButton::Start() {
    const bool available = _purchases != nullptr && _purchases->IsRestoreAvailable();
    GetGameObject().SetActive(available);
    // Leaving here means the click handler exists only when _purchases is set, which is why it
    // uses the pointer without a check.
    if (!available) {
        return;
    }
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        _restorePurchaseButton = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { _purchases->TryRestorePurchases(settings); });
    }
}

void UIRestorePurchaseButton::OnDestroy() {
    // Empty when restore was unavailable or the object has no Button; no subscription was made
    // then.
    if (platform::Button* button = _restorePurchaseButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIAppVersionLabel::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAppVersionLabel>(registry, "UIAppVersionLabel")
        .Field("versionTextFormat", &UIAppVersionLabel::_versionTextFormat);
}

void UIAppVersionLabel::Start() {
    if (auto* text = GetGameObject().GetComponent<platform::Text>(); text != nullptr && _buildInfo != nullptr) {
        // The version is passed as the argument named "0", so a format set in a template has to
        // use that name for the version to appear.
        text->SetText(platform::Localization::Format(_versionTextFormat, {{"0", _buildInfo->GetPrettyVersion()}}));
    }
}

}  // namespace brevok::Menu
