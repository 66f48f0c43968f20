/*
 * Builds the consent objects on first use and drives them through the start-up flow and the
 * settings screen's requests. Calls that start work go through Instance first, while the plain
 * queries work without it. Flow runs the steps in turn, handing them the same settings, texts and
 * context, then passes the recorded consent to the platform. ShowGdprGameUI waits on a flag that
 * the window's close callback sets through OnGdprWindowClosed. Dispose cancels the lifetime token
 * that the steps and the window wait are given.
 */
#include "monetization/consent/UserConsentManager.h"

#include <stdexcept>

#include <fmt/core.h>

#include "monetization/consent/ConsentLog.h"
#include "monetization/consent/steps/AttStep.h"
#include "monetization/consent/steps/CmpStep.h"
#include "monetization/consent/steps/GdprStep.h"
#include "monetization/consent/steps/InitStep.h"
#include "monetization/consent/steps/SettingsCmpStep.h"
#include "monetization/consent/steps/VexmarConsentSkipForEditorStep.h"
#include "monetization/consent/window/GDPRWindowController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Kelvo {

using Intent = platform::EndUserConsent::Intent;

// Only stores what it is given; loading waits for Instance. The three pointers may be null:
// Instance throws without assets, ShowGdprGameUI without UI or scenes.
UserConsentManager::UserConsentManager(platform::Assets* assets, platform::ISettingsStore& store,
                                       platform::Clock& clock, Dravik::AppInfo::IDateTimeProvider& dates,
                                       platform::IWebRequests& web, IInternetReachability& reachability,
                                       platform::ConsentFormSdk& sdk, CloudConsentManager& cloud,
                                       platform::EndUserConsent& endUserConsent,
                                       platform::DeviceLocale& locale, platform::UiSystem* ui,
                                       platform::SceneManager* scenes)
    : _assets(assets),
      _store(store),
      _clock(clock),
      _dates(dates),
      _web(web),
      _reachability(reachability),
      _sdk(sdk),
      _cloud(cloud),
      _endUserConsent(endUserConsent),
      _locale(locale),
      _ui(ui),
      _scenes(scenes) {}

UserConsentManager::~UserConsentManager() = default;

void UserConsentManager::Dispose() {
    // Cancelled first, so a pending ShowGdprGameUI ends as cancelled and not as answered: with the
    // callback dropped below, destroying the window does not set _confirmed.
    _lifetime.Cancel();
    if (platform::GameObject* window = _activeGdprWindow.Get()) {
        // Its close callback points here.
        if (auto* controller = window->GetComponent<GDPRWindowController>()) {
            controller->DropCloseCallback();
        }
        platform::Destroy(*window);
    }
    _activeGdprWindow = {};
}

UserConsentManager& UserConsentManager::Instance() {
    if (_created) {
        return *this;
    }
    _userConsentContext = std::make_unique<UserConsentContext>(_store, _dates, std::string(ManagerVersion));
    const ConsentWebServices web{_store, _web, _reachability, _clock, _dates};
    std::shared_ptr<const platform::Asset> settings =
        _assets == nullptr ? nullptr : _assets->Load(UserConsentSettings::GdprSettingsFileName);
    // Covers both a null _assets and an asset that was not found, so _assets can be used below
    // without another check.
    if (!settings) {
        throw std::runtime_error(
            ConsentLog::Prefixed("Can't find User Consent Settings under Resources folder!"));
    }
    _userConsentSettings = std::make_unique<UserConsentSettings>(web);
    _userConsentSettings->Load(settings->Json(), settings->Path().string());
    _userConsentLocalization = std::make_unique<UserConsentLocalization>(_locale);
    // Missing texts are not fatal here. The list stays empty, and choosing a language throws
    // later, when the window is to be shown.
    if (std::shared_ptr<const platform::Asset> texts = _assets->Load(GdprLocalizationFileName)) {
        _userConsentLocalization->Load(texts->Json(), texts->Path().string());
    }
    _sdk.SetAppKey(_userConsentSettings->consentFormAppKey);
    // Has to follow the settings' Load, which supplies the address and the debug flag.
    _regionCode = std::make_unique<RegionUtility::Runtime::RegionCode>(
        web, _userConsentSettings->geoIpBaseUrl, _userConsentSettings->debugBuild);
    // Initialised by position, so the order must match the struct's members. It refers to
    // *_regionCode, which therefore has to exist already.
    const Steps::ConsentStepServices services{_sdk,  _reachability, *_regionCode,     _cloud,
                                              *this, _clock,        _lifetime.Token()};
    // These three are made whatever the settings list, because Flow, ShowCmpFromSettings,
    // TryShowCmpIfNeverShown and ShowAtt use them directly. A listed "PrewarmedAttStep" becomes a
    // second object.
    _initStep = std::make_unique<Steps::InitStep>(services);
    _settingsCmpStep = std::make_unique<Steps::SettingsCmpStep>(services);
    _prewarmedAttStep = std::make_unique<Steps::PrewarmedAttStep>(services);
    // The order in the settings is the order in which the flow runs the steps; a name listed twice
    // gives two steps.
    for (const std::string& name : _userConsentSettings->Steps()) {
        if (std::unique_ptr<Steps::BaseStep> step = MakeStep(name, services)) {
            _steps.push_back(std::move(step));
        } else {
            ConsentLog::LogWarning(fmt::format("Unknown step '{}' in the settings; skipped.", name));
        }
    }
    ConsentLog::Log(fmt::format("{} version initialized!", ManagerVersion));
    ConsentLog::Log(fmt::format("{} {} version initialized!", ConsentFormSdkVersion, ConsentFormSdkName));
    // Set last, so that an exception above leaves the manager uncreated and the next call tries
    // again.
    _created = true;
    return *this;
}

// Names are matched exactly, case included. A new step type needs a branch here, otherwise the
// caller logs its name as unknown and skips it.
std::unique_ptr<Steps::BaseStep> UserConsentManager::MakeStep(std::string_view name,
                                                              const Steps::ConsentStepServices& services) {
    if (name == "GdprStep") {
        return std::make_unique<Steps::GdprStep>(services);
    }
    if (name == "CmpStep") {
        return std::make_unique<Steps::CmpStep>(services);
    }
    if (name == "AttStep") {
        return std::make_unique<Steps::AttStep>(services);
    }
    if (name == "PrewarmedAttStep") {
        return std::make_unique<Steps::PrewarmedAttStep>(services);
    }
    if (name == "VexmarConsentSkipForEditorStep") {
        return std::make_unique<Steps::VexmarConsentSkipForEditorStep>(services);
    }
    return nullptr;
}

void UserConsentManager::StartFlow(std::function<void()> onFinished) {
    // Runs outside Flow's try block, so a missing settings asset throws to the caller and
    // onFinished is not called.
    Instance();
    Flow(std::move(onFinished)).Forget();
}

platform::Task<void> UserConsentManager::Flow(std::function<void()> onFinished) {
    try {
        // Started but not awaited yet, so that the listed steps can run beside it.
        platform::Task<void> init =
            _initStep->DoStep(*_userConsentSettings, *_userConsentLocalization, *_userConsentContext);
        for (const std::unique_ptr<Steps::BaseStep>& step : _steps) {
            // Asked just before the step's turn, not for the whole list up front, so the answer
            // can depend on what earlier steps wrote to the context. A skipped step does not reach
            // KelvoStepFinishedCallback.
            if (!step->IsStepReadyToDo(*_userConsentContext)) {
                ConsentLog::Log(fmt::format("{} is skipped!", step->TypeName()));
                continue;
            }
            co_await step->DoStep(*_userConsentSettings, *_userConsentLocalization, *_userConsentContext);
            if (KelvoStepFinishedCallback) {
                KelvoStepFinishedCallback(step->TypeName());
            }
        }
        // The flow does not count as finished before the init step is, and an error from that step
        // is caught here like one from a listed step.
        co_await init;
        ConsentLog::Log("Kelvo flow finished!");
    } catch (const platform::OperationCanceledError&) {
        // The manager is going: nobody waits for the callback any more.
        throw;
    } catch (const std::exception& error) {
        // A failing step ends the loop, and the steps after it do not run. The consent recorded so
        // far is still applied and onFinished still called, so a caller waiting for it is not left
        // hanging.
        ConsentLog::LogError(fmt::format("Kelvo flow exception: {}", error.what()));
    }
    // Reads the context's record, not the last window's answer, which may come from the settings
    // screen.
    ApplyStorePurchasingConsent(GdprConsent());
    if (onFinished) {
        onFinished();
    }
}

void UserConsentManager::ApplyStorePurchasingConsent(bool granted) {
    // There is no third outcome: whatever is not a recorded acceptance is sent as Denied, to ads
    // and analytics alike.
    const Intent intent = granted ? Intent::Granted : Intent::Denied;
    _endUserConsent.SetAdsIntent(intent);
    _endUserConsent.SetAnalyticsIntent(intent);
    ConsentLog::Log(fmt::format("Consent applied to ads and analytics: {}", granted ? "Granted" : "Denied"));
}

bool UserConsentManager::GdprConsent() const {
    // The context does not exist before Instance; until then the answer is false.
    return _userConsentContext != nullptr && _userConsentContext->GdprConsent();
}

bool UserConsentManager::NeedShowCmpButton() const {
    // _created has to be tested first, because the later conditions dereference the context that
    // Instance makes.
    return _created &&
           _sdk.GetPrivacyOptionsRequirementStatus() ==
               platform::ConsentFormSdk::PrivacyOptionsRequirementStatus::Required &&
           !_userConsentContext->CmpInitializationError && _reachability.IsInternetReachable() &&
           _userConsentContext->CmpEverShown();
}

GDPRWindowController* UserConsentManager::ActiveGdprWindow() const {
    platform::GameObject* window = _activeGdprWindow.Get();
    return window == nullptr ? nullptr : window->GetComponent<GDPRWindowController>();
}

platform::Task<void> UserConsentManager::ShowGdprGameUI(bool fromSettings, std::string languageCode) {
    Instance();
    UserConsentLocalization& localization = *_userConsentLocalization;
    // A given code replaces the current choice and stays in force for later windows. Without one
    // an earlier choice is kept, and the device's locale is read only while the index is still -1.
    if (!languageCode.empty()) {
        localization.SetLanguage(languageCode);
    } else if (localization.currentLanguageIndex < 0) {
        localization.OnEnable();
    }
    // An earlier window leaves _confirmed true; without this reset the wait at the end would
    // finish at once.
    _confirmed = false;
    _lastGdprGameAccepted = false;
    if (_ui == nullptr || _scenes == nullptr) {
        throw std::runtime_error(ConsentLog::Prefixed("No UI to show the GDPR window on"));
    }
    platform::Scene& scene = _scenes->PersistentScene();
    // The canvas outlives the window, so a later showing finds it by name and does not make a
    // second one.
    platform::GameObject* canvasRoot = scene.Find(GdprCanvasName);
    if (canvasRoot == nullptr) {
        canvasRoot =
            &_ui->CreateCanvas(scene, std::string(GdprCanvasName), GdprCanvasSortOrder).GetGameObject();
    }
    platform::GameObject* window = _ui->Instantiate(_userConsentSettings->popupPrefab, *canvasRoot);
    if (window == nullptr) {
        throw std::runtime_error(ConsentLog::Prefixed(
            fmt::format("The GDPR window '{}' could not be made", _userConsentSettings->popupPrefab)));
    }
    auto& controller = window->AddComponent<GDPRWindowController>();
    // Recorded before the close callback is handed over, since OnGdprWindowClosed looks here for
    // the window to destroy.
    _activeGdprWindow = platform::Ref<platform::GameObject>(*window);
    _activeGdprWindowFromSettings = fromSettings;
    const UserConsentSettings& settings = *_userConsentSettings;
    GdprWindowTexts texts;
    texts.header = localization.GetGDPRHeaderLocalized();
    texts.mainText = localization.GetGDPRDescriptionLocalized(settings.companyName);
    texts.termsButton = localization.GetGDPRTermsButtonTextLocalized();
    texts.privacyButton = localization.GetGDPRPrivacyButtonTextLocalized();
    texts.termsLink = settings.termsLink;
    texts.privacyLink = settings.privacyLink;
    texts.accept = localization.GetAcceptText();
    texts.isHindi = localization.GetIsHindi();
    texts.goesOverflow = localization.IsOverflowRequired();
    texts.isThai = localization.GetIsThai();
    texts.isArabic = localization.GetIsArabic();
    texts.companyName = settings.companyName;
    texts.companyLogo = settings.companyLogo;
    texts.topImage = settings.secondHeaderLogo;
    texts.languageCode = localization.CurrentLanguage();
    // The callback holds this manager's pointer, which is why Dispose drops it before destroying
    // the window.
    controller.Initialize([this, fromSettings](bool accepted) { OnGdprWindowClosed(accepted, fromSettings); },
                          texts, &_locale, settings.debugBuild);
    if (!fromSettings) {
        ConsentLog::Log("GDPR window is shown! Wait for confirmation");
    }
    // Ends on either answer; LastGdprGameAccepted tells which one it was.
    co_await platform::WaitUntil([this] { return _confirmed; }, _lifetime.Token());
}

void UserConsentManager::OnGdprWindowClosed(bool accepted, bool fromSettings) {
    _confirmed = true;
    _lastGdprGameAccepted = accepted;
    platform::GameObject* window = _activeGdprWindow.Get();
    // Cleared before the window is destroyed, so ActiveGdprWindow and CloseGdprGameUI no longer
    // find it from here on.
    _activeGdprWindow = {};
    _activeGdprWindowFromSettings = false;
    // A window opened from the settings screen changes only the last answer. At start-up, closing
    // without acceptance leaves the stored consent as it was and does not set it to false.
    if (!fromSettings) {
        if (accepted) {
            _userConsentContext->SetGdprConsent(true);
            ConsentLog::Log("GDPR consent received!");
        } else {
            ConsentLog::Log("GDPR window closed without acceptance (destroyed); consent not recorded.");
        }
    }
    // The callback can also come from a window that is already being destroyed, which must not be
    // destroyed twice.
    if (window != nullptr && !window->IsDestroyed()) {
        platform::Destroy(*window);
    }
}

bool UserConsentManager::CloseGdprGameUI() {
    GDPRWindowController* window = ActiveGdprWindow();
    if (window == nullptr) {
        ConsentLog::Log("GDPR window controller not initialized!");
        return false;
    }
    // The start-up window is left to the player's own answer, because the flow is waiting for it.
    if (!_activeGdprWindowFromSettings) {
        ConsentLog::Log("Active GDPR window was not opened from settings!");
        return false;
    }
    window->Close();
    return true;
}

platform::Task<void> UserConsentManager::ShowCmpFromSettings() {
    Instance();
    // Runs outside Flow, so an exception from the step reaches whoever awaits this.
    co_await _settingsCmpStep->DoStep(*_userConsentSettings, *_userConsentLocalization, *_userConsentContext);
}

platform::Task<void> UserConsentManager::TryShowCmpIfNeverShown() {
    Instance();
    UserConsentContext& context = *_userConsentContext;
    // Shows the form when the consent status is known, initialisation had no error and the form
    // was never shown. If one of these fails, the call just logs and ends normally.
    if (context.CmpConsentStatus != UserConsentContext::CmpConsentUnknown &&
        !context.CmpInitializationError && !context.CmpEverShown()) {
        ConsentLog::Log(
            "Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
        co_await _settingsCmpStep->DoStep(*_userConsentSettings, *_userConsentLocalization, context);
    } else {
        ConsentLog::Log(
            "Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not "
            "necessary!");
    }
}

void UserConsentManager::RemoveConsent() {
    Instance();
    _userConsentContext->SetGdprConsent(false);
    _userConsentContext->ResetCmpAnswered();
    _sdk.Reset();
    // Sent from here because no flow follows; otherwise ads and analytics would keep an earlier
    // Granted until the next one.
    ApplyStorePurchasingConsent(false);
}

platform::Task<void> UserConsentManager::ShowAtt() {
    Instance();
    // Bypasses the flow: the step's readiness is not asked and KelvoStepFinishedCallback is not
    // called.
    co_await _prewarmedAttStep->DoStep(*_userConsentSettings, *_userConsentLocalization,
                                       *_userConsentContext);
}

}  // namespace Kelvo
