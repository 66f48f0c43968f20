// The game's ads on a test container: the real facade, mediation adapter, pre-bid network, ads
// analytics and rewarded service over the two SDK stand-ins (no UI, so ads on screen wait for
// Sdk().AnswerShownAd unless told otherwise), with a fake consent provider and user id, and the
// analytics facade over recording back ends. Time runs in 1/60 s frames.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "monetization/ads/GameAdsInstaller.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/mediation/MediationAdAdapter.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "monetization/consent/IConsentProvider.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/sdk/AdsMediationSdk.h"
#include "platform/sdk/PreBidSdk.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"
#include "support/TaskValue.h"
#include "support/TestContainer.h"

namespace ads_tests {

using testing_support::CopyInto;
using testing_support::ValueOf;

// Starts as decided and consented, so ads run without a consent step. A test that needs another
// state writes the fields before start or calls Decide while the rig runs.
class FakeConsentProvider final : public Dravik::Consents::IConsentProvider {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsNecessaryToWait() const override { return false; }
    [[nodiscard]] bool IsGdprSupported() const override { return false; }
    [[nodiscard]] bool IsConsentSupported() const override { return false; }
    void ShowGdprForExistsUser() override {}
    void ShowConsentForExistsUser() override {}
    [[nodiscard]] bool HasUserConsentDecision() const override { return decided; }
    [[nodiscard]] bool HasUserConsent() const override { return consent; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken) override { co_return true; }
    // Stores the answer before raising the event, so a handler that asks the provider already sees
    // the new value. A refusal is a decision too: decided becomes true for either value.
    void Decide(bool value) {
        decided = true;
        consent = value;
        UserConsentChanged.Invoke(value);
    }
    bool decided = true;
    bool consent = true;
};

// Gives a fixed user id and is ready at once. UserId returns a reference to the member, so a test
// can change id in place.
class FakeIdentifier final : public Dravik::AppInfo::IIdentifierProvider {
public:
    [[nodiscard]] const std::string& UserId() const override { return id; }
    [[nodiscard]] bool IsTester() const override { return false; }
    platform::Task<> InitializeAsync(platform::CancellationToken) override { co_return; }
    std::string id = "user-42";
};

class RecordingTechnical final : public Quenby::RemoteConfigs::ITechnicalAnalytics {
public:
    // Copies the name, because the view may not outlive the call.
    void TrackTechnicalEvent(std::string_view stepName) override { steps.emplace_back(stepName); }
    std::vector<std::string> steps;
};

using RecordingWrapper = Dravik::Analytics::Testing::RecordingAnalyticsWrapper;

// Has to stay an aggregate: tests name just the field they change, as in {.rewardGraceSeconds =
// 1.0}, and a constructor here would break that. Such initialisers must also follow the order in
// which the fields are declared.
struct AdsRigOptions {
    // The remote switch "ads_interstitial_instead_of_rewarded_if_profitable".
    bool interstitialInsteadOfRewarded = false;
    std::string rewardedAdUnit = "test_rewarded";
    std::string interstitialAdUnit = "test_interstitial";
    std::string bannerAdUnit = "test_banner";
    // How long a closed ad may wait for its reward before it counts as dismissed.
    double rewardGraceSeconds = 0.5;
    // Far above the time most tests let an ad stay unanswered; those about the limit set it to 5
    // s.
    double requestTimeLimitSeconds = 120.0;
};

class AdsTestRig {
public:
    explicit AdsTestRig(AdsRigOptions options = {}) : _options(std::move(options)) {
        _adsConsumer.Id = "ads";
        _adsConsumer.Default.BoolElements = {
            {"ads_interstitial_instead_of_rewarded_if_profitable", _options.interstitialInsteadOfRewarded}};
        // Built here rather than with the members, because it is given the consumer parameters,
        // which have just been filled in. The span is a view of one element, the member itself.
        _storages.emplace(std::span(&_adsConsumer, 1), _states);

        Dravik::Ads::AdsSettings settings;
        settings.mediation._androidInterstitialAdUnitId = _options.interstitialAdUnit;
        settings.mediation._androidRewardedAdUnitId = _options.rewardedAdUnit;
        settings.mediation._androidBannerAdUnitId = _options.bannerAdUnit;
        settings.mediation._rewardGraceSeconds = _options.rewardGraceSeconds;
        settings.preBid._useInterstitial = true;
        settings.preBid._useRewarded = true;
        settings.preBid._useBanner = true;
        settings.preBid._androidInterstitialAdId = "prebid_interstitial";
        settings.preBid._androidRewardAdId = "prebid_rewarded";
        settings.preBid._androidBannerAdId = "prebid_banner";
        settings.rewards.requestTimeLimitSeconds = _options.requestTimeLimitSeconds;

        platform::di::Container& c = _test.Container();
        // The fakes are bound as instances that the rig owns, so tests reach the same objects
        // through its public members.
        c.BindInstance<Dravik::Consents::IConsentProvider>(consent);
        c.BindInstance<Dravik::AppInfo::IIdentifierProvider>(identifier);
        c.BindInstance<Quenby::RemoteConfigs::ITechnicalAnalytics>(technical);
        c.BindInstance(*_storages);
        c.BindInstance(_analytic);
        c.BindInstance(connectivity);
        platform::AdsMediationSdk::Options sdkOptions;
        // In frames of 1/60 s a load takes 18 frames and a display 6. The tests' waits build on
        // this: 0.5 s covers a display and 1 s covers a load, so raising these delays means going
        // through those waits.
        sdkOptions.loadDelaySeconds = 0.3;
        sdkOptions.displayDelaySeconds = 0.1;
        // An ad that closed by itself would break the tests about the time limit and the
        // background, which leave it on screen for seconds.
        sdkOptions.headlessAnswer = platform::AdsMediationSdk::HeadlessAnswer::Never;
        // The factory runs when the SDK is first resolved, after this constructor may have
        // returned, so the options are captured by value.
        c.Bind<platform::AdsMediationSdk>().AsSingle().FromFactory([sdkOptions](platform::di::Container& r) {
            return std::make_unique<platform::AdsMediationSdk>(r.Resolve<platform::FrameLoop>(), nullptr,
                                                               nullptr, sdkOptions);
        });
        c.Bind<platform::PreBidSdk>().AsSingle().FromFactory([](platform::di::Container& r) {
            return std::make_unique<platform::PreBidSdk>(r.Resolve<platform::FrameLoop>(),
                                                         platform::PreBidSdk::Options{});
        });
        Dravik::Ads::GameAdsInstaller(settings, false, false).InstallBindings(c);
    }

    platform::di::Container& Start() {
        // Makes repeated calls harmless, so a test can start the container early, set up the SDK
        // and still use StartAndInitialize.
        if (!_started) {
            _started = true;
            _test.Start();
        }
        return _test.Container();
    }
    // Starts the container and the ads step, and steps until the step has ended (false: it did not).
    bool StartAndInitialize() {
        Start();
        platform::Task<bool> started = Ads().InitializeAsync();
        // 600 frames of 1/60 s are 10 s. The bound turns an initialisation that never ends into a
        // failed assertion instead of a hanging test.
        for (int frame = 0; frame < 600 && !started.IsCompleted(); ++frame) {
            Step();
        }
        // The order matters: the value is read only from a completed task. False means either that
        // the time ran out or that the ads reported a failed start.
        return started.IsCompleted() && ValueOf(started);
    }
    // Steps until both full-screen formats have an ad ready (false: not within 10 s).
    bool WaitForAds() {
        for (int frame = 0; frame < 600; ++frame) {
            // Asked before the step, so no time passes when both ads are ready already.
            if (Ads().IsRewardedAvailable() && Ads().IsInterstitialAvailable()) {
                return true;
            }
            Step();
        }
        return false;
    }
    void Step(int frames = 1) { _test.Step(frames); }
    void StepSeconds(double seconds) { _test.StepSeconds(seconds); }

    [[nodiscard]] Dravik::Ads::AdsController& Ads() {
        // Looks the facade up on each call, so the rig holds no pointer into the container.
        return _test.Container().Resolve<Dravik::Ads::AdsController>();
    }
    [[nodiscard]] brevok::Modules::Ads::AdsRewardsService& Rewards() {
        return _test.Container().Resolve<brevok::Modules::Ads::AdsRewardsService>();
    }
    [[nodiscard]] Dravik::Ads::Mediation::MediationAdAdapter& Adapter() {
        return _test.Container().Resolve<Dravik::Ads::Mediation::MediationAdAdapter>();
    }
    [[nodiscard]] platform::AdsMediationSdk& Sdk() {
        return _test.Container().Resolve<platform::AdsMediationSdk>();
    }
    [[nodiscard]] platform::PreBidSdk& PreBid() { return _test.Container().Resolve<platform::PreBidSdk>(); }
    [[nodiscard]] testing_support::TestContainer& Test() { return _test; }

    // Event names the cloud back end received, in order.
    [[nodiscard]] std::vector<std::string> CloudEvents() const {
        std::vector<std::string> names;
        for (const auto& sent : cloud.sent) {
            // An event without a "result" parameter becomes its name and a bare colon; at() alone
            // would throw for it. With one, the entry reads like "video_ads_watch:watched".
            names.push_back(sent.name + ":" +
                            (sent.parameters.count("result") ? sent.parameters.at("result") : ""));
        }
        return names;
    }

    // These members are public so that tests can change the fakes and read the records directly.
    FakeConsentProvider consent;
    FakeIdentifier identifier;
    RecordingTechnical technical;
    platform::ConnectivityCheck connectivity{platform::ConnectivitySettings{}};
    // The back ends differ only in the kind they report, which lets a test see which destinations
    // an event or a revenue was routed to.
    RecordingWrapper attribution{Dravik::Analytics::EAnalytic::ATTRIBUTION};
    RecordingWrapper social{Dravik::Analytics::EAnalytic::SOCIAL};
    RecordingWrapper regional{Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS};
    RecordingWrapper cloud{Dravik::Analytics::EAnalytic::CLOUD};
    RecordingWrapper shortVideo{Dravik::Analytics::EAnalytic::SHORT_VIDEO};

private:
    bool _started = false;
    // Keeps the options for the constructor's body, which reads them after the parameter has been
    // moved from.
    AdsRigOptions _options;
    Quenby::RemoteConfigs::RemoteConfigConsumerParams _adsConsumer;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider _states;
    // Optional so that it can wait for the constructor's body to build it.
    std::optional<Quenby::RemoteConfigs::RemoteConfigStorageManagers> _storages;
    // Holds the addresses of the recorders above, so a copied or moved rig would still point into
    // the old one. A new recorder has to be added here too, or nothing reaches it.
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> _wrappers{&attribution, &social, &regional, &cloud,
                                                                 &shortVideo};
    Dravik::Analytics::CommonEventsDataController _common;
    platform::Clock _revenueClock;
    // This and the next member are built from members declared above them. C++ initialises in the
    // order of declaration, so moving one up would hand over objects that are not built yet.
    Dravik::Analytics::IapRevenueDispatcher _dispatcher{_wrappers, {}, _revenueClock};
    Dravik::Analytics::Analytic _analytic{_wrappers, _common, _dispatcher};
    // Last: the container goes first, while everything it was given still exists.
    testing_support::TestContainer _test;
};

}  // namespace ads_tests
