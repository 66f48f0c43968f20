// The settings popup ("UISettingsPopup") and the main menu's button that opens it.
//
// The popup has four variants of its buttons' block under "panel/variants": "ios", "android",
// "android_rate_us" and "common", each a UISettingsContent. Each show picks one by platform
// (iPhone; Android once rated; Android while rate-us can still be shown in the settings; any other)
// and again after each rate-us answer, so the rate-us button goes once the player has rated. While
// a rate-us request from the popup waits, the back button does not close the popup.
//
// UISettingsOpener keeps the popup it opened last: a tap while it still exists does nothing.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Popup;
}  // namespace platform
namespace Dravik::AppInfo {
class IRuntimePlatform;
}
namespace Dravik::Ratings {
class RateUs;
}

namespace brevok::Menu {

class IGamePopupDiSpawnService;
class UIHideByBackButton;
class UISettingsContent;

class UISettingsPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UISettingsPopup";
    // The rate-us placement of the settings.
    static constexpr const char* SETTINGS_NOT_RATED = "settings_not_rated";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Ratings::RateUs& rateUs, Dravik::AppInfo::IRuntimePlatform& runtimePlatform);

    // Deactivates every variant, makes the chosen one current and shows the popup.
    void Show();
    [[nodiscard]] UISettingsContent* CurrentContent() const { return _currentSettingsContent.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] UISettingsContent* GetCurrentContent() const;
    void SetCurrentContent(UISettingsContent* content);
    void OnRateUsRequested();

    Dravik::Ratings::RateUs* _rateUs = nullptr;
    Dravik::AppInfo::IRuntimePlatform* _runtimePlatform = nullptr;
    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UIHideByBackButton> _hideByBackButton;
    platform::Ref<UISettingsContent> _iOSContent;
    platform::Ref<UISettingsContent> _androidContent;
    platform::Ref<UISettingsContent> _androidWithRateUsContent;
    platform::Ref<UISettingsContent> _commonContent;
    platform::Ref<UISettingsContent> _currentSettingsContent;
    platform::SubscriptionId _rateUsRequested = 0;
};

// One variant: "gdpr", "consent" and "rate_us" buttons under its node (any may be missing).
class UISettingsContent final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The GDPR and consent buttons check whether they apply.
    void Setup();
    void SetActive(bool active);

    platform::Event<> RateUsRequested;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Button> _rateUsButton;
    platform::SubscriptionId _rateUsClicked = 0;
};

class UISettingsOpener final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IGamePopupDiSpawnService& popups);

    [[nodiscard]] UISettingsPopup* SettingsPopup() const { return _settingsPopup.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnClicked();

    IGamePopupDiSpawnService* _popupDiSpawnService = nullptr;
    platform::Ref<platform::Button> _settingsButton;
    platform::Ref<UISettingsPopup> _settingsPopup;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Menu
