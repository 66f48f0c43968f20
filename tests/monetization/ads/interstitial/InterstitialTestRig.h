// The game's ad rules on a headless UI with a manual clock: the real facade over a scripted
// adapter, the pacing, the pending request, the banner window, the pre-ad popups spawned from their
// shipped templates, and fakes for what the rules reach outside the ads (progress, skip currency,
// music, rewards, the level's leave button). The rewards popup is not spawned here (its card
// factory belongs to the economy); the rig records that it was asked for. Time runs in 1/60 s
// frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/core/IAdAdapter.h"
#include "monetization/ads/game/AdvertisementAppModuleInstaller.h"
#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "monetization/ads/interstitial/InterstitialOnLevelLeaveHandler.h"
#include "monetization/ads/interstitial/InterstitialService.h"
#include "monetization/ads/interstitial/ShowBannerService.h"
#include "monetization/ads/interstitial/ShowInterstitialOnLevelLoadService.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/Popup.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "support/HeadlessUi.h"

namespace ads_interstitial_tests {

namespace Ads = brevok::Modules::Ads;
using Dravik::Ads::EAdType;

// An ad network that answers only when told to.
class ScriptedAdapter final : public Dravik::Ads::IAdAdapter {
public:
    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInterstitialAvailable() const override { return interstitialAvailable; }
    [[nodiscard]] bool IsRewardedAvailable() const override { return true; }
    [[nodiscard]] bool IsBannerEnabled() const override { return bannerEnabled; }
    [[nodiscard]] bool IsInterstitialEnabled() const override { return interstitialEnabled; }
    [[nodiscard]] bool IsRewardedEnabled() const override { return true; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken) override { co_return true; }
    void Deinitialize() override {}
    // A refused show runs fail and then completion before it returns false, and sends no start
    // event. An accepted one keeps its callbacks for Answer and returns true. The two trailing
    // callbacks are not used.
    bool ShowInterstitial(std::string_view placement, Dravik::Ads::AdWatchedCallback success,
                          Dravik::Ads::AdCallback fail, Dravik::Ads::AdCallback completion,
                          Dravik::Ads::AdCallback, Dravik::Ads::AdCallback) override {
        shownPlacements.emplace_back(placement);
        if (refuse) {
            if (fail) {
                fail();
            }
            if (completion) {
                completion();
            }
            return false;
        }
        _success = std::move(success);
        _fail = std::move(fail);
        _completion = std::move(completion);
        // Sent only after the callbacks are stored, so a listener that answers at once finds them
        // in place.
        VideoAdStarted.Invoke(EAdType::INTERSTITIAL);
        return true;
    }
    // Refuses without calling back. Tests that need a rewarded ad use PlayRewarded, which goes
    // through the events alone.
    bool ShowRewarded(std::string_view, Dravik::Ads::AdCallback, Dravik::Ads::AdCallback,
                      Dravik::Ads::AdCallback, Dravik::Ads::AdCallback, Dravik::Ads::AdCallback,
                      Dravik::Ads::AdCallback) override {
        return false;
    }
    bool ShowBanner(std::string_view placement, Dravik::Ads::AdCallback, Dravik::Ads::AdCallback,
                    Dravik::Ads::AdCallback) override {
        bannerPlacements.emplace_back(placement);
        return true;
    }
    bool HideBanner() override { return true; }

    // The held completion stands for the ad on screen, so a show that was given an empty
    // completion does not count as showing.
    [[nodiscard]] bool IsShowing() const { return static_cast<bool>(_completion); }
    // Ends the interstitial on screen: watched to the end, or failed to display.
    void Answer(bool watched) {
        // The callbacks are moved out before any of them runs. One that starts the next show can
        // then store new callbacks without having them cleared or called by this answer.
        auto success = std::move(_success);
        auto fail = std::move(_fail);
        auto completion = std::move(_completion);
        if (watched && success) {
            success(true);
        } else if (!watched && fail) {
            fail();
        }
        if (completion) {
            completion();
        }
        // The finish event follows the callbacks and is sent for a watched ad only. A failed
        // display ends with fail and completion and no finish event.
        if (watched) {
            VideoAdFinished.Invoke(EAdType::INTERSTITIAL);
        }
    }
    // A rewarded ad seen elsewhere in the game, as the facade hears of it.
    void PlayRewarded() {
        // Both events are sent back to back, with no time between them and no callbacks, so what
        // depends on the last ad's time sees it end at once.
        VideoAdStarted.Invoke(EAdType::REWARDED);
        VideoAdFinished.Invoke(EAdType::REWARDED);
    }

    bool interstitialAvailable = true;
    bool interstitialEnabled = true;
    bool bannerEnabled = true;
    bool refuse = false;
    std::vector<std::string> shownPlacements;
    std::vector<std::string> bannerPlacements;

private:
    std::string _name = "scripted";
    Dravik::Ads::AdWatchedCallback _success;
    Dravik::Ads::AdCallback _fail;
    Dravik::Ads::AdCallback _completion;
};

class FakeProgress final : public Ads::IAdsGameProgress {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    [[nodiscard]] int WinsCount() const override { return wins; }
    // The cast drops the fraction: a rate of 100 with factor 0.5 gives 50, and 25 would give 12.
    [[nodiscard]] int GetSoftRewardWithFactor(float factor) const override {
        return static_cast<int>(static_cast<float>(softRate) * factor);
    }
    int level = 10;
    int wins = 0;
    int softRate = 100;
};

class FakeLevelLeave final : public Ads::IAdsLevelLeaveSource {
public:
    [[nodiscard]] std::string LevelLeaveInterstitialPlacement() const override { return placement; }
    std::string placement = "game/level_leave";
};

// Adds nothing of its own: tests raise the inherited SkipitSpendInsteadOfWatchAd event on it
// directly.
class FakeSkipits final : public Ads::IAdsSkipitSource {};

class FakeMusic final : public Ads::IAdsMusicSetting {
public:
    [[nodiscard]] bool IsEnabled() const override { return stored; }
    // Leaves the stored setting alone. A pause during an ad therefore does not look like the
    // player turning the music off, and the code under test can still read what the setting was.
    void ApplyState(bool state) override {
        playing = state;
        applied.push_back(state);
    }
    bool stored = true;
    bool playing = true;
    std::vector<bool> applied;
};

class FakeRewards final : public Ads::IAdsRewards {
public:
    struct Grant {
        std::vector<Ads::AdsReward> rewards;
        std::string resourceType;
        std::string placement;
    };
    // Accepts any currency name and amount unchanged, so the grants show exactly what the service
    // asked for.
    bool TryParseCurrencyReward(std::string_view currencyId, int amount, Ads::AdsReward& reward) override {
        reward = {std::string(currencyId), amount};
        return true;
    }
    // The span does not own its rewards, so they are copied into the grant to stay readable after
    // the call.
    void CollectRewards(std::span<const Ads::AdsReward> rewards, std::string_view resourceType,
                        std::string_view, int, std::string_view placement) override {
        grants.push_back(
            {{rewards.begin(), rewards.end()}, std::string(resourceType), std::string(placement)});
    }
    std::vector<Grant> grants;
};

// Spawns the pre-ad popups from their templates; the rewards popup is only recorded.
class TemplateSpawner final : public Ads::IAdsPopupSpawner {
public:
    TemplateSpawner(platform::PopupService& popups, platform::di::Container& container)
        : _popups(popups), _container(container) {}
    platform::Popup* SpawnPopup(std::string_view popupName) override {
        // Recorded before the name is looked at, so the list also holds the popup that is not
        // created.
        spawned.emplace_back(popupName);
        if (popupName == "UIAdsRewardsPopup") {
            return nullptr;
        }
        return _popups.Spawn(popupName, _container);
    }
    std::vector<std::string> spawned;

private:
    platform::PopupService& _popups;
    platform::di::Container& _container;
};

// Tests fill this with designated initialisers, which must follow the order of declaration. Moving
// a field can stop existing tests from compiling.
struct RigOptions {
    bool showOnLevelLoad = true;
    // Goes into the remote config defaults as the switch between the two strategies. The table
    // below matters to the win-count one, which allows no ad while the table is empty.
    bool dynamic = false;
    double timeLimitSeconds = 120.0;
    // The game's ads config: interstitials on from level 1, no cooldown, one request; banners from 5.
    int fromLevel = 1;
    int cooldown = 0;
    int requestsCount = 1;
    int bannerFromLevel = 5;
    std::vector<Ads::AdsDynamicInterstitialData> table{};
    Ads::EPreAdLoadingMode mode = Ads::EPreAdLoadingMode::DISABLE;
    float minimumDisplayTime = 0.0f;
    float softRateFactor = 0.5f;
};

class InterstitialTestRig : protected testing_support::HeadlessUi {
public:
    // Builds everything in the order it is needed: popup templates, remote config values,
    // bindings, ad configs, and at last the container's start. Options are read only here, so a
    // test must pass them in; later changes go through the resolved configs.
    explicit InterstitialTestRig(RigOptions options = {}) : HeadlessUi("ads"), _options(std::move(options)) {
        // Makes the ad popups' components known before any template that uses them is spawned.
        Ads::RegisterAdsPopupComponents(_registry, _injectors);
        _popupRoot = &_scene.CreateObject("Popups", &_canvas.GetGameObject());
        _ui.Popups().SetRoot(_popupRoot);
        _ui.Popups().Register("UIAdLoadingPopup", "ui/ads/ad_loading_popup");
        _ui.Popups().Register("UIAdRewardedPopup", "ui/ads/ad_rewarded_popup");
        _ui.GetLocalization().LoadFolder(_assets.Root() / "localization");

        _adsConsumer.Id = "ads";
        _adsConsumer.Default.BoolElements = {
            {"ads_show_interstitial_on_level_load", _options.showOnLevelLoad},
            {"ads_is_dynamic_interstitial_available", _options.dynamic}};
        // Created only now because it needs the defaults filled in above, which is why the member
        // is optional. The span covers the single consumer, a member of the rig and so not a
        // temporary.
        _storages.emplace(std::span(&_adsConsumer, 1), _states);

        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        platform::di::Container& c = _container;
        c.SetObjectContext(&_objects);
        c.BindInstance(_stepper.Loop());
        c.BindInstance(_stepper.Clock());
        c.BindInstance(_stepper.Scheduler());
        c.BindInstance<platform::ISettingsStore>(_store);
        c.BindInstance(_tweens);
        platform::InstallUi(c, _ui);
        c.BindInstance<Quenby::RemoteConfigs::RemoteConfigStorageManagers>(*_storages);
        // The real facade gets the scripted adapter through the interface, so the tests decide how
        // each show ends.
        c.BindInstance<Dravik::Ads::IAdAdapter>(adapter);
        c.Bind<Dravik::Ads::NoAds::NoAdsController>().AsSingle();
        c.BindInstance<Dravik::Ads::IAdsDevConfig>(_devConfig);
        c.Bind<Dravik::Ads::AdsConfigsProvider>().AsSingle();
        c.BindInterfacesAndSelfTo<Dravik::Ads::AdsController>().AsSingle().NonLazy();
        c.BindInstance(_common);
        Ads::AdsRewardsSettings limits;
        limits.requestTimeLimitSeconds = _options.timeLimitSeconds;
        // The assignment yields the member, so it is the member that gets bound and not the local,
        // which ends with this constructor.
        c.BindInstance(_limits = limits);
        c.BindInstance<Ads::IAdsGameProgress>(progress);
        c.BindInstance<Ads::IAdsLevelLeaveSource>(levelLeave);
        c.BindInstance<Ads::IAdsSkipitSource>(skipits);
        c.BindInstance<Ads::IAdsMusicSetting>(music);
        c.BindInstance<Ads::IAdsRewards>(rewards);
        c.BindInstance<Ads::IAdsPopupSpawner>(spawner);

        Ads::AdsConfig config;
        // The balance and the table are set before the config is handed to its installer. The two
        // true values switch on banners and interstitials.
        config.SetBalance(true, _options.bannerFromLevel, true, _options.fromLevel, _options.cooldown,
                          _options.requestsCount);
        config.SetDynamicInterstitialsBalance(_options.table);
        Ads::AdsConfigAssetInstaller(config).InstallBindings(c);
        Ads::PreAdLoadingPopupConfig popup;
        popup.SetBalance(_options.minimumDisplayTime, _options.mode, _options.softRateFactor);
        Ads::PreAdLoadingPopupConfigAssetInstaller(popup).InstallBindings(c);
        Ads::PreAdLoadingPopupAssetInstaller().InstallBindings(c);
        Ads::AdvertisementAppModuleInstaller().InstallBindings(c);
        c.Bind<Ads::ShowBannerService>().AsSingle().NonLazy();
        c.BindInterfacesTo<Ads::InterstitialOnLevelLeaveHandler>().AsSingle().NonLazy();
        // Comes last because starting creates the services marked NonLazy, and these need the
        // bindings above.
        c.Start();
    }
    ~InterstitialTestRig() {
        // The canvas goes first, with the popups below it, while the services they were given
        // still exist. The container is disposed after that, when the fakes it refers to are still
        // alive.
        platform::DestroyImmediate(_canvas.GetGameObject());
        _container.Dispose();
    }

    // Time moves in whole frames, so a wait can end up to about 0.017 s late. Tests keep a margin
    // around their limits for this reason.
    void Seconds(double seconds) { _stepper.StepSeconds(seconds, 1.0 / 60.0); }
    void Frames(int count) { Frame(count); }
    [[nodiscard]] double Now() { return _stepper.Clock().RealtimeSinceStartup(); }
    [[nodiscard]] platform::di::Container& Container() { return _container; }
    template <class T>
    [[nodiscard]] T& Get() {
        return _container.Resolve<T>();
    }
    [[nodiscard]] Ads::InterstitialService& Interstitials() { return Get<Ads::InterstitialService>(); }
    [[nodiscard]] Ads::ShowInterstitialOnLevelLoadService& Requests() {
        return Get<Ads::ShowInterstitialOnLevelLoadService>();
    }
    [[nodiscard]] Dravik::Ads::AdsController& Facade() { return Get<Dravik::Ads::AdsController>(); }
    // Shown or showing popups of that name.
    [[nodiscard]] platform::Popup* OpenPopup(std::string_view name) {
        // Looks through the direct children of the popup root, where the popup service was told to
        // put them, and returns the first match. A popup that is neither visible nor showing
        // counts as closed, so null also means that it has been hidden.
        for (int i = 0; i < _popupRoot->ChildCount(); ++i) {
            platform::GameObject* child = _popupRoot->GetChild(i);
            // An object may be marked destroyed and still be listed, so it is skipped before its
            // components are asked for.
            if (child == nullptr || child->IsDestroyed()) {
                continue;
            }
            auto* popup = child->GetComponent<platform::Popup>();
            if (popup != nullptr && popup->PopupName() == name &&
                (popup->IsVisible() || popup->IsShowing())) {
                return popup;
            }
        }
        return nullptr;
    }

    // The fakes are declared ahead of the container that is given references to them. Members are
    // destroyed in reverse order, so they outlive it.
    ScriptedAdapter adapter;
    FakeProgress progress;
    FakeLevelLeave levelLeave;
    FakeSkipits skipits;
    FakeMusic music;
    FakeRewards rewards;

private:
    RigOptions _options;
    platform::InMemorySettingsStore _store;
    Dravik::Ads::Configs::AdsConfig _devConfig;
    Dravik::Analytics::CommonEventsDataController _common;
    Ads::AdsRewardsSettings _limits;
    Quenby::RemoteConfigs::RemoteConfigConsumerParams _adsConsumer;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider _states;
    // Declared after the consumer and the states it is built from, and so destroyed before them.
    std::optional<Quenby::RemoteConfigs::RemoteConfigStorageManagers> _storages;
    platform::GameObject* _popupRoot = nullptr;
    platform::di::ObjectContext _objects;
    platform::di::Container _container{&_stepper.Loop()};

public:
    // Must stay below the container: its initialiser takes a reference to it, and members are
    // initialised in order of declaration. It is public so that tests can read the list of spawned
    // names.
    TemplateSpawner spawner{_ui.Popups(), _container};
};

}  // namespace ads_interstitial_tests
