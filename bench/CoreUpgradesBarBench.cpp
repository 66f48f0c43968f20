// The core upgrades rank bar while its sequence plays: the badge counting, the fill and the badge
// moving (the clock slowed so one segment spans every measured frame), ours against the bar a
// straightforward port would be: one that rebuilds the bar's segments from the model every frame
// and writes the fill and the badge from them. Reports the heap allocations per frame after
// warm-up of each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core_upgrades/core/bar/CoreUpgradesBarModel.h"
#include "core_upgrades/core/bar/CoreUpgradesRewardEntityManager.h"
#include "core_upgrades/core/bar/UICoreUpgradesProgressBarController.h"
#include "core_upgrades/core/screen/CoreUpgradesScreenComponents.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiComponents.h"
#include "skins/support/GameEconomyRig.h"
#include "support/FrameStepper.h"
#include "support/HeapAllocations.h"

namespace {

using namespace core_upgrades_bar_testing;
using ERT = project::Rewards::ERewardType;

// The straightforward bar: every frame it builds the segments again and writes the fill and the
// badge from the one being played, by elapsed time.
class PollingBar final : public platform::Component {
public:
    void Setup(brevok::CoreUpgrades::CoreUpgradesProgressBarDataFactory& data, platform::Clock& clock,
               platform::Image& fill, platform::Text& badge) {
        _data = &data;
        _clock = &clock;
        _fill = &fill;
        _badge = &badge;
    }

protected:
    void Update() override {
        _elapsed += _clock->DeltaTime();
        const auto segments = _data->CreateProgressBarData();
        for (const auto& segment : segments) {
            if (segment.SegmentType !=
                brevok::CoreUpgrades::ECoreUpgradesProgressBarSegmentType::READY_TO_COLLECT) {
                continue;
            }
            const float t = std::min(1.0f, _elapsed / 0.45f);
            _fill->SetFillAmount(segment.FromProgress + (segment.ToProgress - segment.FromProgress) * t);
            _badge->SetText(
                std::to_string(segment.FromRank + static_cast<int>((segment.ToRank - segment.FromRank) * t)));
            break;
        }
    }

private:
    brevok::CoreUpgrades::CoreUpgradesProgressBarDataFactory* _data = nullptr;
    platform::Clock* _clock = nullptr;
    platform::Image* _fill = nullptr;
    platform::Text* _badge = nullptr;
    float _elapsed = 0.0f;
};

struct BarBench {
    explicit BarBench(bool ours) {
        draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        draw.Attach(stepper.Loop(), renderer);
        economy.Start();
        icons.Load(nlohmann::json::object(), "bench");
        objects.scene = &scene;
        objects.assets = &assets;
        objects.injectors = &injectors;
        container.SetObjectContext(&objects);
        container.BindInstance(stepper.Loop());
        container.BindInstance(stepper.Clock());
        container.BindInstance(tweens);
        platform::InstallUi(container, ui);
        container.BindInstance(model.tracker);
        container.BindInstance(model.barData);
        container.BindInstance(model.config);
        container.BindInstance(economy.Get<project::Rewards::RewardsCollector>());
        container.BindInstance<project::Rewards::IRewardsViewController>(popups);
        container.BindInstance(iconsProvider);
        container.Bind<brevok::CoreUpgrades::CoreUpgradesRewardEntityManager>().AsSingle();
        model.upgrades.Upgrade(app::EUpgradeType::Start, 4);
        model.upgrades.Upgrade(app::EUpgradeType::Spawn, 4);
        model.upgrades.Upgrade(app::EUpgradeType::Limit, 4);
        model.tracker.SetCollectedRank(0);
        platform::Canvas& canvas = ui.CreateCanvas(scene, "Canvas");
        bar = ui.Instantiate("ui/core_upgrades/progress_bar", canvas.GetGameObject(), &container);
        ui.UpdateLayout();
        // The clock slowed so the count from rank 0 to 12 (0.45 s of game time) spans 5400 frames:
        // a run measures frames that move the fill and the badge and, every 450 frames, count a
        // rank (its text and its record).
        stepper.Clock().SetTimeScale(0.005f);
        auto* controller = bar->GetComponent<brevok::CoreUpgrades::UICoreUpgradesProgressBarController>();
        controller->UpdateDataInstantly();
        if (ours) {
            sequence = controller->UpdateDataAnimated();
        } else {
            controller->SetEnabled(false);
            bar->AddComponent<PollingBar>().Setup(
                model.barData, stepper.Clock(), *bar->Find("track/fill")->GetComponent<platform::Image>(),
                *bar->Find("badge_track/badge/rank")->GetComponent<platform::Text>());
        }
    }

    // The UI lays out and draws on the loop; the null renderer takes each frame's draws.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            stepper.Loop().Step(1.0 / 60.0);
        }
    }

    testing_support::FrameStepper stepper;
    platform::InputSystem input;
    platform::DrawQueue draw;
    platform::NullRenderer renderer{{1080, 1920}};
    platform::SortingLayers layers;
    platform::TextureCache textures;
    platform::TextSystem text;
    platform::TweenManager tweens{stepper.Loop()};
    platform::ComponentRegistry registry;
    platform::di::ComponentInjectors injectors;
    bool registered = [this] {
        platform::RegisterUiComponents(registry, injectors);
        brevok::CoreUpgrades::RegisterCoreUpgradesScreenComponents(registry, injectors);
        return true;
    }();
    platform::Assets assets{stepper.Loop(), registry, platform::Assets::DefaultRoot()};
    platform::UiSystem ui{
        platform::UiServices{stepper.Loop(), input, draw, layers, text, textures, tweens, &assets}};
    platform::InMemorySettingsStore store;
    skins_testing::GameEconomyRig economy{store};
    BarModel model{store,
                   {5, {{15, ERT::CURRENCY, "Soft", 10}}, {{5, ERT::CURRENCY, "Soft", 1}}},
                   economy.Get<Quenby::Currencies::CurrencyManager>(),
                   economy.Get<project::Rewards::RewardsEntitiesProvider>()};
    project::Rewards::RewardsIconsConfig icons;
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsProvider iconsProvider{icons, skinIcons, nullptr};
    std::vector<std::string> log;
    LoggingRewardsView popups{log};
    platform::di::ObjectContext objects;
    platform::di::Container container;
    // After the services, so the bar's objects go (and unsubscribe) before them.
    platform::SceneManager scenes{stepper.Loop()};
    platform::Scene& scene = scenes.CreateScene("bench");
    platform::GameObject* bar = nullptr;
    platform::Task<> sequence;
};

void Run(benchmark::State& state, bool ours) {
    BarBench bench(ours);
    bench_support::CountSteadyAllocations(
        state, [&bench](int frames) { bench.Step(frames); }, 30, 1);
    // 1 while our sequence still plays after the measured frames (the reference always polls).
    state.counters["playing"] = !ours || !bench.sequence.IsCompleted() ? 1.0 : 0.0;
}

void BM_CoreUpgradesBarSequenceFrame_reference(benchmark::State& state) {
    Run(state, false);
}
void BM_CoreUpgradesBarSequenceFrame_ours(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_CoreUpgradesBarSequenceFrame_reference);
BENCHMARK(BM_CoreUpgradesBarSequenceFrame_ours);

}  // namespace
