// The consent library's entry point: on first use (Instance) it loads its settings and texts and
// builds the flow's steps; StartFlow runs the init step beside the listed steps (GDPR window,
// consent form, tracking authorisation), then hands the decision to the platform's end-user
// consent state and calls back once. It also offers the settings screen's entry points (the GDPR
// window again, the consent form again) and withdrawing consent. The GDPR window is drawn on its
// own canvas ("GdprCanvas") in the persistent scene. One per app (the project container); the flow
// ends with the manager. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "monetization/consent/CloudConsentManager.h"
#include "monetization/consent/IInternetReachability.h"
#include "monetization/consent/RegionCode.h"
#include "monetization/consent/UserConsentContext.h"
#include "monetization/consent/UserConsentLocalization.h"
#include "monetization/consent/UserConsentSettings.h"
#include "monetization/consent/steps/BaseStep.h"
#include "platform/assets/Assets.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/net/WebRequests.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ConsentFormSdk.h"
#include "platform/sdk/DeviceLocale.h"
#include "platform/sdk/EndUserConsent.h"
#include "platform/ui/UiSystem.h"

namespace Kelvo {

class GDPRWindowController;

class UserConsentManager final : public platform::di::IDisposable {
public:
    static constexpr std::string_view ManagerVersion = "6.2.0";
    static constexpr std::string_view ConsentFormSdkVersion = "10.3.0";
    static constexpr std::string_view ConsentFormSdkName = "Consent Form SDK";
    static constexpr std::string_view GdprLocalizationFileName = UserConsentLocalization::FileName;
    static constexpr std::string_view GdprCanvasName = "GdprCanvas";
    static constexpr int GdprCanvasSortOrder = 900;

    using Inject = platform::di::Inject<
        platform::Assets*, platform::ISettingsStore&, platform::Clock&, Dravik::AppInfo::IDateTimeProvider&,
        platform::IWebRequests&, IInternetReachability&, platform::ConsentFormSdk&, CloudConsentManager&,
        platform::EndUserConsent&, platform::DeviceLocale&, platform::UiSystem*, platform::SceneManager*>;
    UserConsentManager(platform::Assets* assets, platform::ISettingsStore& store, platform::Clock& clock,
                       Dravik::AppInfo::IDateTimeProvider& dates, platform::IWebRequests& web,
                       IInternetReachability& reachability, platform::ConsentFormSdk& sdk,
                       CloudConsentManager& cloud, platform::EndUserConsent& endUserConsent,
                       platform::DeviceLocale& locale, platform::UiSystem* ui,
                       platform::SceneManager* scenes);
    ~UserConsentManager() override;
    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;

    void Dispose() override;

    // The manager, made ready on first use; throws std::runtime_error when the settings asset is missing.
    UserConsentManager& Instance();
    [[nodiscard]] bool IsCreated() const { return _created; }

    // Runs the flow without awaiting it; onFinished runs exactly once at its end (not when the
    // manager goes first). Needs Instance.
    void StartFlow(std::function<void()> onFinished);
    [[nodiscard]] bool GdprConsent() const;
    [[nodiscard]] bool NeedShowCmpButton() const;
    // Shows the GDPR window and ends when it closes; languageCode, when given, picks its language.
    platform::Task<void> ShowGdprGameUI(bool fromSettings, std::string languageCode);
    // Closes a window opened from the settings screen; false (logged) for none or a start-up window.
    bool CloseGdprGameUI();
    platform::Task<void> ShowCmpFromSettings();
    platform::Task<void> TryShowCmpIfNeverShown();
    void RemoveConsent();
    // Calls back at once with Authorised (1): NotDetermined 0, Authorised 1, Denied 2, Restricted 3.
    void CheckATTStatus(const std::function<void(int)>& callback) const { callback(1); }
    platform::Task<void> ShowAtt();
    [[nodiscard]] static bool IsIosAttVersion() { return false; }

    [[nodiscard]] bool LastGdprGameAccepted() const { return _lastGdprGameAccepted; }
    [[nodiscard]] UserConsentContext& Context() { return *_userConsentContext; }
    [[nodiscard]] UserConsentSettings& Settings() { return *_userConsentSettings; }
    [[nodiscard]] UserConsentLocalization& Localization() { return *_userConsentLocalization; }
    // The GDPR window now shown, or null.
    [[nodiscard]] GDPRWindowController* ActiveGdprWindow() const;

    // Called with the type name of each listed step that ran; unset in the game.
    std::function<void(std::string_view)> KelvoStepFinishedCallback;

private:
    platform::Task<void> Flow(std::function<void()> onFinished);
    void ApplyStorePurchasingConsent(bool granted);
    void OnGdprWindowClosed(bool accepted, bool fromSettings);
    std::unique_ptr<Steps::BaseStep> MakeStep(std::string_view name,
                                              const Steps::ConsentStepServices& services);

    platform::Assets* _assets = nullptr;
    platform::ISettingsStore& _store;
    platform::Clock& _clock;
    Dravik::AppInfo::IDateTimeProvider& _dates;
    platform::IWebRequests& _web;
    IInternetReachability& _reachability;
    platform::ConsentFormSdk& _sdk;
    CloudConsentManager& _cloud;
    platform::EndUserConsent& _endUserConsent;
    platform::DeviceLocale& _locale;
    platform::UiSystem* _ui = nullptr;
    platform::SceneManager* _scenes = nullptr;

    platform::CancellationTokenSource _lifetime;
    std::unique_ptr<UserConsentContext> _userConsentContext;
    std::unique_ptr<UserConsentSettings> _userConsentSettings;
    std::unique_ptr<UserConsentLocalization> _userConsentLocalization;
    std::unique_ptr<RegionUtility::Runtime::RegionCode> _regionCode;
    std::unique_ptr<Steps::BaseStep> _initStep;
    std::unique_ptr<Steps::BaseStep> _settingsCmpStep;
    std::unique_ptr<Steps::BaseStep> _prewarmedAttStep;
    std::vector<std::unique_ptr<Steps::BaseStep>> _steps;
    platform::Ref<platform::GameObject> _activeGdprWindow;
    bool _activeGdprWindowFromSettings = false;
    bool _confirmed = false;
    bool _lastGdprGameAccepted = false;
    bool _created = false;
};

}  // namespace Kelvo
