// What running offers add to a frame: 100 offers, half of them in the "trackers" state (their
// tracking loop waits for a main-level target the player has not reached, their machine for the
// loop's CAN_BE_SHOWN) and half in "cooldown" (shown once, their machine waiting out a day-long
// cooldown), over the real state machines, tracker controllers and trackers. Each frame is one
// FrameLoop::Step of 1/60 s. The reference is the same frame with the same services bound and no
// offer: the difference is the per-frame polling of a few flags and times.
//
// Counters: allocations per frame after a second of warm-up (0 expected), offers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTimeExtensions.h"
#include "battle/progress/ILevelProvider.h"
#include "offers/core/OfferConfig.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "offers/system/OfferTimeScheduler.h"
#include "offers/trackers/IOffersAlbumsProvider.h"
#include "offers/trackers/OfferTargetsController.h"
#include "offers/trackers/OfferTrackerController.h"
#include "offers/trackers/OfferTrackersInstaller.h"
#include "offers/trackers/OfferTriggersController.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/async/Async.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::OfferSystem;

constexpr int Offers = 100;
constexpr int WarmUpFrames = 60;
constexpr double FrameSeconds = 1.0 / 60.0;

class FixedClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    app::DateTime now = app::DateTime::FromParts(2026, 6, 1, 10, 0);
};

class FirstLevel final : public brevok::Gameplays::ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return 1; }
};

struct OffersFrame {
    explicit OffersFrame(int offers) : loop(clock), scheduler(loop) {
        scheduler.Install();
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(dateTime);
        container.BindInstance<brevok::Gameplays::ILevelProvider>(levels);
        container.BindInstance<IOffersAlbumsProvider>(albums);
        container.Bind<OfferScheduleProvider>().AsSingle();
        container.Bind<OfferTimeScheduler>().AsSingle();
        container.Bind<OfferPresentationQueue>().AsSingle();
        container.Bind<OfferButtonsDisplayRegistry>().AsSingle();
        container.Bind<OfferSystemStateMachineFactory>().AsSingle();
        OfferTrackersInstaller::InstallBindings(container);
        container.Start();

        configs.reserve(offers);
        definitions.reserve(offers);
        for (int i = 0; i < offers; ++i) {
            const std::string id = "offer_" + std::to_string(i);
            const bool inCooldown = i % 2 == 1;
            if (inCooldown) {
                store.SetInt("offer.offer_definition." + id + ".shown_count", 1);
                store.SetString("offer.offer_definition." + id + ".last_show_completely_time",
                                app::DateTimeExtensions::ToSerializableString(dateTime.now));
            }
            OfferLifecycleConfig lifecycle;
            lifecycle.Setup(true, false, 60, 1440, Configs::EOfferRepeatType::ALWAYS);
            auto& config = configs.emplace_back(std::make_unique<OfferConfig>());
            config->Setup(true, id, id + ".pack", "", "menu_enter_windows_queue", i, false,
                          {std::make_shared<OfferTargetMainLevelConfig>(5, EOfferEqualityOperator::MIN)},
                          {std::make_shared<OfferTriggerAlbumEndingConfig>(60)}, lifecycle);
            auto& definition = definitions.emplace_back(std::make_unique<OfferDefinition>(*config, store));
            definition->Load();
            trackers.push_back(std::make_unique<OfferTrackerController>(
                *definition, container.Resolve<OfferTargetsController>(),
                container.Resolve<OfferTriggersController>()));
            machines.push_back(container.Resolve<OfferSystemStateMachineFactory>().Create(
                *definition, *trackers.back(), lifetime.Token()));
            definition->SetupStateMachine(*machines.back());
            // A fresh offer passes its cooldown at once and waits in trackers; a shown one waits it out.
            (void)machines.back()->TryEnterById("cooldown");
        }
    }
    ~OffersFrame() {
        lifetime.Cancel();
        machines.clear();
        trackers.clear();
        container.Dispose();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.Step(FrameSeconds);
        }
    }

    platform::Clock clock;
    platform::FrameLoop loop;
    platform::TaskScheduler scheduler;
    platform::InMemorySettingsStore store;
    FixedClock dateTime;
    FirstLevel levels;
    NoOffersAlbumsProvider albums;
    platform::di::Container container;
    platform::CancellationTokenSource lifetime;
    std::vector<std::unique_ptr<OfferConfig>> configs;
    std::vector<std::unique_ptr<OfferDefinition>> definitions;
    std::vector<std::unique_ptr<OfferTrackerController>> trackers;
    std::vector<std::unique_ptr<OfferSystemStateMachine>> machines;
};

void Frame(benchmark::State& state, int offers) {
    OffersFrame frame(offers);
    bench_support::CountSteadyAllocations(
        state, [&](int frames) { frame.Run(frames); }, WarmUpFrames, 1);
    int inTrackers = 0;
    for (const auto& machine : frame.machines) {
        inTrackers += machine->CurrentStateId() == "trackers" ? 1 : 0;
    }
    state.counters["offers"] = offers;
    state.counters["in_trackers"] = inTrackers;
}

void OffersFrameReference(benchmark::State& state) {
    Frame(state, 0);
}
void OffersFrameOurs(benchmark::State& state) {
    Frame(state, Offers);
}

BENCHMARK(OffersFrameReference)->Name("OffersFrame/reference");
BENCHMARK(OffersFrameOurs)->Name("OffersFrame/ours");

}  // namespace
