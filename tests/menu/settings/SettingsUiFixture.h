// The menu UI with everything the settings screens inject: the game's audio on the shipped sounds,
// vibrations on a recording device, the setting providers, the language service over the shipped
// terms, a real rate-us whose popup the test closes, and fakes of the consent provider, the restore
// of purchases and the PvP player data. The platform is the test's choice.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <BrevokSourceDir.h>
#include "../MenuUiFixture.h"
#include "app/info/build_info/BuildInfoDataProvider.h"
#include "app/info/platform/RuntimePlatform.h"
#include "menu/settings/SettingProviders.h"
#include "menu/settings/SettingsSeams.h"
#include "menu/settings/SettingsUiComponents.h"
#include "platform/haptics/Haptics.h"
#include "platform/sdk/DeviceLocale.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/LevelActionAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/audio/AudioManagerAssetInstaller.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/SoundManagerAudioModuleInstaller.h"
#include "services/localization/LocalizationController.h"
#include "services/localization/TermsLocalizationWrapper.h"
#include "services/rate_us/RateUs.h"
#include "services/vibrations/ExtendedVibrationModuleInstaller.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"

namespace menu_tests {

// A test sets the two support flags before it places a screen. The Show calls open nothing and
// append a name to the list, so both the choice of form and the order of requests can be checked.
class FakeSettingsConsent final : public brevok::Menu::ISettingsConsent {
public:
    [[nodiscard]] bool IsGdprSupported() const override { return gdpr; }
    [[nodiscard]] bool IsConsentSupported() const override { return consent; }
    void ShowGdprForExistsUser() override { opened.emplace_back("gdpr"); }
    void ShowConsentForExistsUser() override { opened.emplace_back("consent"); }
    bool gdpr = false;
    bool consent = false;
    std::vector<std::string> opened;
};

// Restores nothing; it notes the placement of each request so a test can tell where the request
// came from.
class FakeRestorePurchases final : public brevok::Menu::IRestorePurchases {
public:
    [[nodiscard]] bool IsRestoreAvailable() const override { return available; }
    void TryRestorePurchases(std::string_view placement) override { placements.emplace_back(placement); }
    bool available = false;
    std::vector<std::string> placements;
};

// Starts as Desktop. A test changes the field before placing a screen, and the same object also
// serves the rate-us service below, so both see one platform.
class FakeRuntimePlatform final : public Dravik::AppInfo::IRuntimePlatform {
public:
    [[nodiscard]] Dravik::AppInfo::ERuntimePlatform Current() const override { return current; }
    Dravik::AppInfo::ERuntimePlatform current = Dravik::AppInfo::ERuntimePlatform::Desktop;
};

class FixedRateUsVisibility final : public Dravik::Ratings::IRateUsVisibilityConfig {
public:
    [[nodiscard]] int ShowOnLevel() const override { return 6; }
};

// Level 1 lies below the 6 that FixedRateUsVisibility returns, and neither changes during a test.
class FixedRateUsLevel final : public Dravik::Ratings::IRateUsLevelSource {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return 1; }
};

// Keeps the rate-us popup "open" until the test answers it.
class HeldRateUsPopup final : public Dravik::Ratings::IRateUsPopupPresenter {
public:
    // Only the placement and the callback are kept. A second call before Answer replaces the held
    // callback, and the first one then never runs.
    void ShowPopup(int, std::string_view placement, bool, std::function<void(bool, int)> closed) override {
        placements.emplace_back(placement);
        _closed = std::move(closed);
    }
    // The popup counts as open as long as a callback is held; there is no separate flag to keep in
    // step.
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_closed); }
    // Call it only while IsOpen() is true: invoking an empty std::function throws
    // std::bad_function_call.
    void Answer(bool rated, int rating) {
        // The callback is moved out before it runs, so if it shows the popup again the new
        // callback is stored and not wiped afterwards.
        auto closed = std::move(_closed);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly to
        // make IsOpen() return false.
        _closed = nullptr;
        closed(rated, rating);
    }
    std::vector<std::string> placements;

private:
    std::function<void(bool, int)> _closed;
};

// The constructor only registers and binds. Starting the container is left to the derived fixture,
// as UISettingsOldTest does in SetUp, so further bindings can still be added before that. Member
// order matters here, because many members are built from ones declared above them.
class SettingsUiFixture : public MenuUiFixture {
protected:
    SettingsUiFixture() {
        // Fills the registry and the injectors of the base fixture, so this has to come before a
        // test instantiates a settings layout.
        brevok::Menu::RegisterSettingsComponents(_registry, _injectors);
        std::vector<std::unique_ptr<Dravik::Audio::BaseAudioModuleInstaller>> audio;
        audio.push_back(std::make_unique<Dravik::Audio::SoundManagerAudioModuleInstaller>(
            Dravik::Audio::SoundManagerSettings{std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / "audio",
                                                true, 3}));
        Dravik::Audio::AudioManagerAssetInstaller(std::move(audio)).InstallBindings(_container);
        _container.BindInstance<platform::IHapticsDevice>(_haptics);
        std::vector<std::unique_ptr<Dravik::Vibrations::BaseVibrationsModuleInstaller>> vibrations;
        // Two modules are installed here: the one for the haptics device and the extended one with
        // default settings.
        vibrations.push_back(std::make_unique<Dravik::Vibrations::HapticsVibrationsInstaller>());
        vibrations.push_back(std::make_unique<Dravik::Vibrations::ExtendedVibrationModuleInstaller>(
            Dravik::Vibrations::VibrationSettings{}));
        Dravik::Vibrations::VibrationsAssetInstaller({}, std::move(vibrations)).InstallBindings(_container);
        brevok::Menu::SettingsInstaller::Bind(_container);

        // The binding body may use members declared further down, such as _rateUs, because all
        // members are constructed before the constructor body runs.
        _container.BindInstance(_localizationController);
        _container.BindInstance(_localizationWrapper);
        _container.BindInstance(_buildInfo);
        _container.BindInstance(_rateUs);
        // These four are bound under their interfaces, since the screens ask for the interface and
        // not for the fake.
        _container.BindInstance<Dravik::AppInfo::IRuntimePlatform>(_platform);
        _container.BindInstance<brevok::Menu::ISettingsConsent>(_consent);
        _container.BindInstance<brevok::Menu::IRestorePurchases>(_restore);
        _container.BindInstance<brevok::Menu::IPvpPlayerData>(_pvp);
    }
    // A test may end with the music switched off, and this static call lifts the mute so the next
    // test starts audible.
    void TearDown() override { Dravik::Audio::AudioWrapper::MuteAllPlaylistWithLock(false, false); }

    platform::RecordingHapticsDevice _haptics;
    Dravik::Localization::LanguagesConfig _languages{{{"English", "en"}}};
    // Takes the localization of the base fixture's UI and the language list above, so it must stay
    // below _languages.
    Dravik::Localization::TermsLocalizationWrapper _localizationWrapper{_ui.GetLocalization(), _languages,
                                                                        nullptr};
    // Built on the wrapper and the base fixture's store; moving it above the wrapper would hand it
    // an object not yet constructed.
    Dravik::Localization::LocalizationController _localizationController{_localizationWrapper, _store};
    Dravik::AppInfo::BuildInfoDataProvider _buildInfo;
    FakeRuntimePlatform _platform;
    FakeSettingsConsent _consent;
    FakeRestorePurchases _restore;
    brevok::Menu::AbsentPvpPlayerData _pvp;

    Dravik::Ratings::RateUsSettings _rateUsSettings;
    FixedRateUsVisibility _rateUsVisibility;
    FixedRateUsLevel _rateUsLevel;
    HeldRateUsPopup _rateUsPopup;
    Dravik::Analytics::CommonEventsDataController _commonEvents;
    // Uses the stepper's clock, as _rateUs does, so both take their time from the test's stepper.
    Dravik::Analytics::IapRevenueDispatcher _revenue{{}, {}, _stepper.Clock()};
    Dravik::Analytics::Analytic _analytic{{}, _commonEvents, _revenue};
    Dravik::Analytics::LevelActionAnalytics _levelActions{_analytic};
    Dravik::Ratings::RateUsAnalytics _rateUsAnalytics{_analytic, _levelActions};
    // Must stay below the settings, fakes and analytics it is given: members are constructed in
    // declaration order and destroyed in reverse, so they exist before it and outlive it.
    Dravik::Ratings::RateUs _rateUs{_rateUsSettings,  _rateUsVisibility, _rateUsLevel,
                                    _rateUsPopup,     _rateUsAnalytics,  _store,
                                    _stepper.Clock(), _platform,         nullptr};
};

}  // namespace menu_tests
