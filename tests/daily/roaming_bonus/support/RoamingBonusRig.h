// The drone's services over the skins' economy rig and a commit-tracking store, on a manual local
// clock and a frame stepper: three FREE groups A (Soft 150), B (Hard 5) and C (Hard 2 and an
// unknown currency), cooldown 60-120 s, 12 s on screen, 3 shows a day from level 5. The drone view
// and the popup are doubles the test drives: a drone is tapped or leaves when told (a canceled flight
// leaves at once), a popup collects or closes when told. Restart builds the services again over the
// same store, as the next app start would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/random/RandomExtensions.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusEligibility.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusLifecycle.h"
#include "daily/roaming_bonus/show/IRoamingBonusDroneView.h"
#include "daily/roaming_bonus/show/IRoamingBonusPopupController.h"
#include "daily/roaming_bonus/show/RoamingBonusAnalytics.h"
#include "daily/roaming_bonus/show/RoamingBonusDisplayController.h"
#include "daily/roaming_bonus/show/RoamingBonusPresenter.h"
#include "daily/roaming_bonus/show/RoamingBonusRewardEntityFactory.h"
#include "daily/roaming_bonus/show/RoamingBonusRewardsController.h"
#include "daily/roaming_bonus/show/RoamingBonusSoundController.h"
#include "daily/roaming_bonus/state/RoamingBonusClearController.h"
#include "daily/roaming_bonus/state/RoamingBonusDailyShowTracker.h"
#include "daily/roaming_bonus/state/RoamingBonusDefinitionSelector.h"
#include "daily/roaming_bonus/state/RoamingBonusDefinitionsController.h"
#include "daily/roaming_bonus/state/RoamingBonusTimeService.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Container.h"
#include "platform/ui/SignalService.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/GameEconomyRig.h"
#include "support/FrameStepper.h"

namespace brevok::RoamingBonus::testing {

// Makes a reward of the currency kind, the one kind this rig's groups use.
inline RoamingBonusRewardData Reward(const char* currency, float amount) {
    RoamingBonusRewardData reward;
    reward.Setup(project::Rewards::ERewardType::CURRENCY, currency, amount);
    return reward;
}

// The rewards are taken by value and moved into the group. The cost defaults to FREE, so a test
// names one only when it needs another kind.
inline RoamingBonusRewardGroupData Group(const char* id, std::vector<RoamingBonusRewardData> rewards,
                                         app::ECostType cost = app::ECostType::FREE) {
    RoamingBonusRewardGroupData group;
    group.Setup(id, cost, std::move(rewards));
    return group;
}

// Stands in for the flying drone: PlayAnimation hands out a pending task, and the test decides how
// it ends. The rig owns the double, so its count of flights carries on across Restart.
class FakeDroneView final : public IRoamingBonusDroneView {
public:
    platform::Task<bool> PlayAnimation(const RoamingBonusVisualConfig&,
                                       platform::CancellationToken token) override {
        ++flights;
        // A completion source settles only once, so each flight needs its own. Tap and Leave act
        // on the latest flight.
        _flight = platform::TaskCompletionSource<bool>();
        // The callback reads _flight when it runs, so it ends the flight current at that moment.
        // The registration is kept as a member because it has to last as long as the flight.
        _canceled = token.Register([this] { _flight.TrySetResult(false); });
        return _flight.Task();
    }
    // TrySetResult keeps the first result: a tap after a cancel or a Leave changes nothing.
    void Tap() { _flight.TrySetResult(true); }
    void Leave() { _flight.TrySetResult(false); }
    int flights = 0;

private:
    platform::TaskCompletionSource<bool> _flight;
    platform::CancellationRegistration _canceled;
};

// Stands in for the popup in the same way: Show stays pending until the test calls Collect, for
// true, or Close, for false.
class FakePopup final : public IRoamingBonusPopupController {
public:
    platform::Task<bool> Show(const RoamingBonusDefinition& definition) override {
        // Ids are noted in the order of opening, and a definition shown twice appears twice.
        opened.push_back(definition.Id());
        _result = platform::TaskCompletionSource<bool>();
        return _result.Task();
    }
    void Collect() { _result.TrySetResult(true); }
    void Close() { _result.TrySetResult(false); }
    std::vector<std::string> opened;

private:
    platform::TaskCompletionSource<bool> _result;
};

// Builds a local time on a fixed day of one month, so Local(10, 0, 20) is 10:00:20 on the 5th and
// a day of 8 puts it three days later. The ticks are wrapped again to mark the value as local
// time.
inline app::DateTime Local(int hour, int minute = 0, int second = 0, int day = 5) {
    return app::DateTime(app::DateTime::FromParts(2026, 3, day, hour, minute, second).Ticks(),
                         app::DateTimeKind::Local);
}

// Owns the whole world of a drone test. The stepper, store, economy and battle state live as long
// as the rig, while the container in services can be thrown away and built again by Restart.
class RoamingBonusRig {
public:
    RoamingBonusRig() {
        // A fixed seed, set before any service exists, makes random choices the same on each run.
        app::RandomExtensions::Seed(11);
        common.Setup(5, 60, 120, 12.0f, 3);
        groups.Setup({Group("A", {Reward("Soft", 150)}), Group("B", {Reward("Hard", 5)}),
                      Group("C", {Reward("Hard", 2), Reward("Nowhere", 3)})});
        visuals.Items = {RoamingBonusVisualConfig{"ui/roaming_bonus/drone"}};
        economy = std::make_unique<skins_testing::GameEconomyRig>(store);
        // Exactly the first level at which shows are allowed, so a test lowers it to see them
        // refused.
        economy->level.level = 5;
        economy->dateTime.now = Local(10);
        economy->Start();
        _ui.Initialize();
        _state.Initialize();
        // Comes last because the services are built from the economy's container and bound to
        // _state, which must be ready.
        Restart();
    }
    ~RoamingBonusRig() {
        // The private members are declared after services and would be destroyed before it.
        // Stopping here ends the services while _state and _ui still exist; those two then go in
        // the reverse order of their start.
        Stop();
        _state.Dispose();
        _ui.Dispose();
    }
    RoamingBonusRig(const RoamingBonusRig&) = delete;
    RoamingBonusRig& operator=(const RoamingBonusRig&) = delete;

    void Stop() {
        // The constructor's Restart arrives here with no container yet, and a test may have
        // stopped the services already, so an empty pointer is a normal case.
        if (services) {
            services->Dispose();
            services.reset();
        }
    }
    // The drone's services anew over the same store and configs.
    void Restart() {
        Stop();
        // A child of the economy's container, so the drone's services can reach the currencies and
        // analytics there. Only this child is new: balances, the clock, the battle state and
        // recorded events carry on.
        services = economy->Container().CreateSubContainer();
        auto& c = *services;
        c.BindInstance(stepper.Loop());
        c.BindInstance(common);
        c.BindInstance(groups);
        c.BindInstance(visuals);
        c.BindInstance(_state);
        // Bound under the interface, so the services get the double where they ask for the drone
        // view.
        c.BindInstance<IRoamingBonusDroneView>(drone);
        c.BindInstance<IRoamingBonusPopupController>(popup);
        c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
        c.Bind<RoamingBonusDefinitionFactory>().AsSingle();
        c.Bind<RoamingBonusDefinitionsController>().AsSingle();
        c.Bind<RoamingBonusDefinitionSelector>().AsSingle();
        c.BindInterfacesAndSelfTo<RoamingBonusDailyShowTracker>().AsSingle();
        c.Bind<RoamingBonusTimeService>().AsSingle();
        c.Bind<RoamingBonusClearController>().AsSingle();
        c.Bind<RoamingBonusAnalytics>().AsSingle();
        c.Bind<RoamingBonusSoundController>().AsSingle();
        c.Bind<RoamingBonusRewardEntityFactory>().AsSingle();
        c.Bind<RoamingBonusRewardsController>().AsSingle();
        c.Bind<RoamingBonusPresenter>().AsSingle();
        c.Bind<RoamingBonusDisplayController>().AsSingle();
        c.Bind<RoamingBonusEligibility>().AsSingle();
        c.BindInterfacesAndSelfTo<RoamingBonusLifecycle>().AsSingle();
        // Start comes after the last binding, so the services it sets going can find their
        // dependencies.
        c.Start();
    }

    template <class T>
    T& Get() {
        // The reference belongs to the current container and ends with the next Stop or Restart.
        return services->Resolve<T>();
    }
    RoamingBonusLifecycle& Lifecycle() { return Get<RoamingBonusLifecycle>(); }

    // Local time moves with the frames, in frames of a tenth of a second.
    void Wait(double seconds) {
        // Repeated subtraction of 0.1 can leave a tiny remainder, and the small limit keeps that
        // from adding a frame. Wait(0.25) runs frames of 0.1, 0.1 and 0.05 s, and Wait(0) runs
        // none.
        for (double left = seconds; left > 1e-9; left -= 0.1) {
            const double step = std::min(0.1, left);
            app::DateTime later;
            // The clock moves before the frame, so code run in that frame already sees the later
            // time. If the sum does not fit a date, the clock stays and the frame still runs.
            if (economy->dateTime.now.TryAddTicks(
                    static_cast<std::int64_t>(step * app::DateTime::TicksPerSecond), later)) {
                economy->dateTime.now = later;
            }
            stepper.Step(1, step);
        }
    }
    // Sends the end of the countdown through the dispatcher that _state was built on.
    void StartBattle() { _ui.RaiseStreamSignal(Gameplays::Signals::UI::CountdownFinished); }

    // The drone's analytics actions, in order.
    [[nodiscard]] std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& event : economy->analytics.wrapper.Named("meta_progression")) {
            // A missing action makes at throw, so an incomplete event cannot pass unnoticed.
            actions.push_back(event.parameters.at("action"));
        }
        return actions;
    }
    [[nodiscard]] double Amount(const char* currency) {
        // GetCurrency gives null for an id that is not configured, so this needs the name of a
        // configured currency.
        return economy->Get<Quenby::Currencies::CurrencyManager>().GetCurrency(currency)->Amount();
    }
    // The key is given without its prefix: Saved("last_shown_time") reads
    // "roaming_bonus.last_shown_time".
    [[nodiscard]] std::string Saved(std::string_view key) {
        return store.GetString("roaming_bonus." + std::string(key));
    }
    [[nodiscard]] int SavedInt(std::string_view key) {
        return store.GetInt("roaming_bonus." + std::string(key));
    }

    // The order of declaration matters: the stepper comes first because the signals and clocks
    // below take it, and the store precedes the economy built over it, so both outlive their
    // users.
    testing_support::FrameStepper stepper;
    skins_testing::CommitTrackingStore store;
    RoamingBonusCommonDataConfig common;
    RoamingBonusRewardGroupDataConfig groups;
    RoamingBonusVisualConfigs visuals;
    FakeDroneView drone;
    FakePopup popup;
    std::unique_ptr<skins_testing::GameEconomyRig> economy;
    std::unique_ptr<platform::di::Container> services;

private:
    // Each of these four takes earlier members in its initializer, so they must keep this order.
    platform::SignalService _signals{stepper.Clock()};
    Gameplays::EventUIDispatcher _ui{_signals};
    Gameplays::BattleClock _battleClock{stepper.Loop()};
    Gameplays::GameplayStateController _state{_ui, stepper.Loop(), _battleClock};
};

}  // namespace brevok::RoamingBonus::testing
