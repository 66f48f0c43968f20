/*
 * Binds localization, rate-us and the settings screen into one container, in that order. The small
 * adapter classes give each of those features the narrow interface it asks for and forward every
 * call to a game or service object, keeping no copy of that object's state. InstallSettings loads
 * two config records, falls back to default-constructed configs when a record is missing, and
 * passes them to the feature installers. The PvP player data is bound only if the container has
 * none yet, so the order of calls around InstallSettings matters.
 */
#include "composition/menu/SettingsBindings.h"

#include <memory>
#include <string>

#include "app/info/platform/RuntimePlatform.h"
#include "battle/progress/ILevelProvider.h"
#include "menu/rate_us/RateUsPopupPresenter.h"
#include "menu/settings/SettingProviders.h"
#include "menu/settings/SettingsSeams.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/PopupDISpawnService.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/info/IAppActionTracker.h"
#include "services/vibrations/VibrationsController.h"
#include "services/audio/AudioWrapper.h"
#include "platform/store/ISettingsStore.h"
#include "monetization/consent/IConsentProvider.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "monetization/ads/core/AdsController.h"
#include "services/localization/IScreenshotService.h"
#include "services/localization/LocalizationAssetInstaller.h"
#include "services/rate_us/RateUs.h"
#include "services/rate_us/RateUsAssetInstaller.h"

namespace project {
namespace {

// Asks the level provider on every call and caches nothing, so progress made after construction is
// seen by the next rate-us check. The provider is held by reference and must outlive this object.
class RateUsLevelSource final : public Dravik::Ratings::IRateUsLevelSource {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Ratings::IRateUsLevelSource>;
    using Inject = platform::di::Inject<brevok::Gameplays::ILevelProvider&>;
    explicit RateUsLevelSource(brevok::Gameplays::ILevelProvider& levels) : _levels(levels) {}
    [[nodiscard]] int AbsoluteLevelNum() const override { return _levels.AbsoluteLevelNum(); }

private:
    brevok::Gameplays::ILevelProvider& _levels;
};

// Rate-us as the menu queue's window "rate_us".
class RateUsWindow final : public brevok::Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<Dravik::Ratings::RateUs&>;
    explicit RateUsWindow(Dravik::Ratings::RateUs& rateUs) : _rateUs(rateUs) {}

    [[nodiscard]] const std::string& WindowOrderId() const override { return _id; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override {
        return _rateUs.ShouldShowWindow(placement);
    }
    // The completion callback is moved straight on to RateUs; this adapter neither keeps it nor
    // calls it, so the queue's continuation depends on RateUs alone.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override {
        _rateUs.RequestShowWindow(std::move(completed), placement);
    }

private:
    Dravik::Ratings::RateUs& _rateUs;
    // Kept as a member because WindowOrderId returns a reference, which stays valid as long as the
    // window itself.
    std::string _id = Dravik::Ratings::RateUs::WindowId;
};

// Narrows the consent provider to the two support queries and the two show calls that the settings
// screen needs. Each query is answered by the provider at that moment, so a changed answer needs
// no update here.
class SettingsConsent final : public brevok::Menu::ISettingsConsent {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::ISettingsConsent>;
    using Inject = platform::di::Inject<Dravik::Consents::IConsentProvider&>;
    explicit SettingsConsent(Dravik::Consents::IConsentProvider& consent) : _consent(consent) {}

    [[nodiscard]] bool IsGdprSupported() const override { return _consent.IsGdprSupported(); }
    [[nodiscard]] bool IsConsentSupported() const override { return _consent.IsConsentSupported(); }
    void ShowGdprForExistsUser() override { _consent.ShowGdprForExistsUser(); }
    void ShowConsentForExistsUser() override { _consent.ShowConsentForExistsUser(); }

private:
    Dravik::Consents::IConsentProvider& _consent;
};

// The screenshot pass hides the ads banner while it captures.
class ScreenshotBanner final : public Dravik::Localization::IScreenshotBanner {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Localization::IScreenshotBanner>;
    using Inject = platform::di::Inject<Dravik::Ads::AdsController&>;
    explicit ScreenshotBanner(Dravik::Ads::AdsController& ads) : _ads(ads) {}

    void HideBanner() override { _ads.HideBanner(); }
    void ShowBanner(std::string_view placement) override { _ads.ShowBanner(placement); }

private:
    Dravik::Ads::AdsController& _ads;
};

}  // namespace

void InstallSettings(platform::di::Container& container, platform::Assets& assets, bool devTools) {
    namespace Localization = Dravik::Localization;
    // The default-constructed config is the fallback: a missing record is logged as an error, yet
    // the installation goes on and localization is still bound below.
    Localization::LanguagesConfig languages;
    if (auto record = assets.Load(Localization::LanguagesConfig::Key)) {
        languages = Localization::LanguagesConfig::Load(record->Json(), Localization::LanguagesConfig::Key);
    } else {
        platform::Log::Error("SettingsBindings", "InstallSettings", "configs/languages is missing; English only");
    }
    // The analytics module is in the list for every run; the developer modules are appended after
    // it only with devTools.
    std::vector<std::shared_ptr<Localization::BaseLocalizationModuleInstaller>> modules{
        std::make_shared<Localization::LocalizationAnalyticsModuleInstaller>()};
    if (devTools) {
        modules.push_back(std::make_shared<Localization::LocalizationDevToolModuleInstaller>());
        modules.push_back(std::make_shared<Localization::LocalizationScreenshotAssetInstaller>());
        // Bound together with the screenshot module, and only with devTools; a normal run gets no
        // screenshot banner from this function.
        container.BindInterfacesTo<ScreenshotBanner>().AsSingle();
    }
    // Both the config and the module list are moved into a temporary installer, so neither local
    // may be read after this statement.
    Localization::LocalizationAssetInstaller(std::move(languages), assets.Root() / "localization",
                                             std::move(modules))
        .InstallBindings(container);

    // Same fallback as for the languages: without the record the defaults are installed, and the
    // rate-us bindings below are made in either case.
    Dravik::Ratings::RateUsSettings rateUs;
    if (auto record = assets.Load(Dravik::Ratings::RateUsSettings::Key)) {
        rateUs = Dravik::Ratings::RateUsSettings::Load(record->Json(), Dravik::Ratings::RateUsSettings::Key);
    } else {
        platform::Log::Error("SettingsBindings", "InstallSettings", "configs/rate_us is missing");
    }
    container.BindInterfacesTo<Dravik::AppInfo::BuildRuntimePlatform>().AsSingle();
    container.BindInterfacesTo<RateUsLevelSource>().AsSingle();
    container.BindInterfacesTo<brevok::Menu::RateUsPopupPresenter>().AsSingle();
    Dravik::Ratings::RateUsAssetInstaller(std::move(rateUs)).InstallBindings(container);
    container.BindInterfacesTo<RateUsWindow>().AsSingle();

    container.BindInterfacesTo<SettingsConsent>().AsSingle();
    // The purchases bind the restore (InstallPurchasesGameBindings); PvP's player profile is the
    // nickname's source, and without PvP there is no nickname.
    if (!container.HasBinding(typeid(brevok::Menu::IPvpPlayerData))) {
        container.BindInterfacesTo<brevok::Menu::AbsentPvpPlayerData>().AsSingle();
    }
    brevok::Menu::SettingsInstaller::Bind(container);
}

}  // namespace project
