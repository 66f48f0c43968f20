// The services offer trackers watch, on a test container: real currencies ("Soft", "Hard") and app
// versions, a level provider, the battle's win and loss events, an album source and a local clock
// the test sets. Offers are made from condition lists and saved in the container's store.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "app/info/IAppActionTracker.h"
#include "app/info/IDateTimeProvider.h"
#include "app/info/build_info/BuildInfoDataProvider.h"
#include "app/info/versions/AppVersionsHandler.h"
#include "app/info/versions/AppVersionsHandlerAssetInstaller.h"
#include "battle/modes/EGameMode.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/CurrencyConfig.h"
#include "economy/currencies/CurrencyManager.h"
#include "offers/core/OfferConfig.h"
#include "offers/core/OfferDefinition.h"
#include "offers/trackers/IOffersAlbumsProvider.h"
#include "offers/trackers/OfferTrackersInstaller.h"
#include "platform/di/Container.h"
#include "support/TestContainer.h"

namespace offers_tests {

// Time stands still unless a test assigns now or adds minutes, so waits end exactly where the test
// decides.
class FakeClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    // Converts minutes to ticks by way of seconds and writes the result back into now; 90 minutes
    // become 5400 seconds' worth of ticks.
    void AddMinutes(long long minutes) {
        (void)now.TryAddTicks(minutes * 60 * app::DateTime::TicksPerSecond, now);
    }
    app::DateTime now = app::DateTime::FromParts(2026, 6, 1, 10, 0);
};

// An album that runs until end while running is set.
class FakeAlbums final : public brevok::OfferSystem::IOffersAlbumsProvider {
public:
    explicit FakeAlbums(const FakeClock& clock) : _clock(clock) {}
    // The end is exclusive: at the very moment of end the album is already over. Without a running
    // album, out is reset to a default time, so no stale end is left in it.
    bool TryGetActiveEndTime(app::DateTime& out) const override {
        if (!running || _clock.Now() >= end) {
            out = app::DateTime();
            return false;
        }
        out = end;
        return true;
    }
    // Changing this or end is silent. A test raises DataUpdated itself after setting both fields.
    bool running = false;
    // Left at its default it lies before the clock, so running alone does not make an album
    // active.
    app::DateTime end;

private:
    // Held by reference, so moving the clock can end the album without touching this object.
    const FakeClock& _clock;
};

class FakeLevels final : public brevok::Gameplays::ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    // The level is stored before the event goes out, so a listener that reads AbsoluteLevelNum in
    // its handler sees the new value. Assigning level directly changes it without telling anyone.
    void Set(int value) {
        level = value;
        LevelNumChanged.Invoke(value);
    }
    int level = 1;
};

// Satisfies the binding that the app version services are given and drops what is reported.
class NoAppActions final : public Dravik::AppInfo::IAppActionTracker {
public:
    void TrackAppAction(std::string_view, std::string_view) override {}
};

// Owns the fakes, the container and the offers. Members are destroyed in reverse order, so the
// offers go before the container whose store they use, and the container goes before the instances
// bound into it.
class OfferTrackersRig {
public:
    // Binds everything first and starts the container last, so the services can find each other
    // when they are created. The version can't be changed after this.
    explicit OfferTrackersRig(std::string appVersion = "1.2.0") {
        auto& c = _test.Container();
        c.BindInstance<Quenby::Currencies::CurrenciesConfigs>(_currencyConfigs);
        c.Bind<Quenby::Currencies::CurrenciesFactory>().AsSingle();
        c.BindInterfacesAndSelfTo<Quenby::Currencies::CurrencyManager>().AsSingle();
        c.BindInstance<brevok::Gameplays::ILevelProvider>(levels);
        c.BindInstance<Dravik::AppInfo::IAppActionTracker>(_appActions);
        c.Bind<Dravik::AppInfo::BuildInfoDataProvider>().AsSingle().FromFactory(
            [appVersion](platform::di::Container&) {
                // The version is captured by value at both levels, because the provider may call
                // the inner function long after the constructor's parameter is gone.
                return std::make_unique<Dravik::AppInfo::BuildInfoDataProvider>([appVersion] {
                    Dravik::AppInfo::BuildInfoData data;
                    data.BuildVersion = appVersion;
                    return std::optional<Dravik::AppInfo::BuildInfoData>(data);
                });
            });
        Dravik::AppInfo::AppVersionsHandlerAssetInstaller().InstallBindings(c);
        c.BindInstance<Dravik::AppInfo::IDateTimeProvider>(clock);
        c.BindInstance<brevok::OfferSystem::IOffersAlbumsProvider>(albums);
        brevok::OfferSystem::OfferTrackersInstaller::InstallBindings(c);
        _test.Start();
    }

    [[nodiscard]] platform::di::Container& Container() { return _test.Container(); }
    [[nodiscard]] platform::InMemorySettingsStore& Store() { return _test.Store(); }
    void Step(int frames = 1) { _test.Step(frames); }
    // The id must be one that _currencyConfigs names, since the result is dereferenced without a
    // check.
    [[nodiscard]] Quenby::Currencies::Currency& Currency(const char* id) {
        return *Container().Resolve<Quenby::Currencies::CurrencyManager>().GetCurrency(id);
    }

    // A new active offer with these conditions (the config lives as long as the rig).
    brevok::OfferSystem::OfferDefinition& MakeOffer(const std::string& id,
                                                    brevok::OfferSystem::OfferTargetConfigs targets,
                                                    brevok::OfferSystem::OfferTriggerConfigs triggers) {
        // A deque does not move its elements when it grows at the end, so a config already handed
        // to an earlier offer stays valid as more are made.
        brevok::OfferSystem::OfferConfig& config = _configs.emplace_back();
        config.Setup(true, id, id + ".product", "", "menu_enter_windows_queue", 0, false, std::move(targets),
                     std::move(triggers), {});
        // Saves to the container's store, so values that a test writes there under this offer's id
        // are the ones its trackers load.
        return *_offers.emplace_back(std::make_unique<brevok::OfferSystem::OfferDefinition>(config, Store()));
    }

    // A tracker made by the container with its services, set up for the offer and loaded.
    template <class TTracker, class TConfig>
    std::unique_ptr<TTracker> Make(std::shared_ptr<const TConfig> config,
                                   brevok::OfferSystem::OfferDefinition& offer) {
        // The order matters: Setup ties the tracker to its offer, and Load then reads what was
        // saved for that offer. Tracking is left to the caller, so a test can still change the
        // world before StartTracking.
        std::unique_ptr<TTracker> tracker = Container().Instantiate<TTracker>();
        tracker->Setup(std::move(config), offer);
        tracker->Load();
        return tracker;
    }

    FakeClock clock;
    // Takes a reference to clock, which therefore has to be declared above it.
    FakeAlbums albums{clock};
    FakeLevels levels;
    platform::Event<brevok::Gameplays::EGameMode> wins;
    platform::Event<brevok::Gameplays::EGameMode> losses;

private:
    static Quenby::Currencies::CurrencyConfig Named(const char* id) {
        Quenby::Currencies::CurrencyConfig config;
        config.Type = id;
        return config;
    }

    // The only currencies that exist in the rig; any other id, such as "Gold", is unknown to the
    // manager.
    Quenby::Currencies::CurrenciesConfigs _currencyConfigs{{Named("Soft"), Named("Hard")}};
    NoAppActions _appActions;
    // Declared after what is bound into it and before the offers that use its store, so that each
    // outlives its users.
    testing_support::TestContainer _test;
    std::deque<brevok::OfferSystem::OfferConfig> _configs;
    std::deque<std::unique_ptr<brevok::OfferSystem::OfferDefinition>> _offers;
};

}  // namespace offers_tests
