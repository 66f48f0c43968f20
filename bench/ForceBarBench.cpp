// The battle force bar's frame with 9 owners in play (segments easing toward each owner's fighters,
// then the bar's layout and drawing), ours against the bar a straightforward port would be: the
// segments kept in a std::map by owner and the shares gathered into a fresh vector each frame.
// Reports the heap allocations per frame of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "battle/forces/ForcesBalance.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "menu/ui_kit/UIPlayerUnitsFiller.h"
#include "menu/ui_kit/UIProgressBar.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok;
using app::PlayerType;

// Assembles just enough of the engine and battle services to run one force bar without a window,
// and measures its frame. ForceBarBench builds a canvas and a bar holding either UIProgressBar or
// MapForceBar, then steps 30 frames so that it settles. Run constructs that bench, takes the
// allocation baseline, and in each iteration steps the loop by 1/60 second before laying out and
// drawing the UI. Both bars read the same kind of ForcesBalance and ease UIPlayerUnitsFiller
// segments, so the difference lies in how each bar keeps its segments and gathers the amounts.
class Palettes final : public Gameplays::ISkinsManager {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    // Every owner gets the same default model, so colours play no part in the comparison.
    const Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(PlayerType) override { return _model; }

private:
    Gameplays::PlayerColorSkinModel _model;
};

// The straightforward bar: a map of segments and a vector of shares built every frame.
class MapForceBar final : public platform::Component {
public:
    // Must run before the first Update, which uses both pointers without checking them. The map is
    // moved in, but the fillers it points to belong to the scene's objects.
    void Setup(Gameplays::ForcesBalance& forces, platform::Clock& clock,
               std::map<PlayerType, UIKit::UIPlayerUnitsFiller*> fillers) {
        _forces = &forces;
        _clock = &clock;
        _fillers = std::move(fillers);
    }

protected:
    void Update() override {
        // Built anew each frame on purpose and without a reserve. With a vector that doubles, nine
        // owners go through capacities 1, 2, 4, 8 and 16, which makes five allocations per frame.
        std::vector<std::pair<PlayerType, int>> shares;
        for (const auto& [owner, filler] : _fillers) {
            shares.emplace_back(owner, static_cast<int>(_forces->GetPlayerFullAmount(owner)));
        }
        for (const auto& [owner, amount] : shares) {
            // The lookup can't miss, since the shares were filled from this same map a moment ago;
            // it adds one tree search per owner to the frame.
            UIKit::UIPlayerUnitsFiller* filler = _fillers.at(owner);
            // The new target goes in before the segment advances, so the easing of this frame
            // already heads for the current amount.
            filler->UpdateCount(amount);
            filler->Advance(_clock->DeltaTime());
        }
    }

private:
    Gameplays::ForcesBalance* _forces = nullptr;
    platform::Clock* _clock = nullptr;
    std::map<PlayerType, UIKit::UIPlayerUnitsFiller*> _fillers;
};

struct ForceBarBench {
    // Builds the chosen bar and settles it. All of this happens before Run takes its baseline, so
    // setup allocations aren't counted.
    explicit ForceBarBench(bool ours) {
        draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        platform::Canvas& canvas = ui.CreateCanvas(scene, "Canvas");
        platform::GameObject& bar = scene.CreateObject("bar", &canvas.GetGameObject());
        // The anchors span the parent's full width and meet at one height, so the size delta of 0
        // by 50 gives a bar as wide as the canvas and 50 high.
        platform::RectTransform::Of(bar).SetAnchors({0, 1}, {1, 1});
        platform::RectTransform::Of(bar).SetSizeDelta({0, 50});
        bar.AddComponent<platform::HorizontalLayoutGroup>().SetControlChildSize(true, true);
        if (ours) {
            // The segments come from the pool by template; the bench makes them by hand instead.
            auto& progress = bar.AddComponent<UIKit::UIProgressBar>();
            // Construct has to come before the events below: the owners reach this bar only
            // through PlayerAppeared, and an event raised earlier would find it without its
            // services.
            progress.Construct(forces, palettes, state, stepper.Clock());
            for (int owner = 0; owner < 9; ++owner) {
                forces.PlayerAppeared.Invoke(static_cast<PlayerType>(owner));
            }
            // Asks the bar for its count instead of assuming nine, so the reported counter shows
            // whether every owner got a segment.
            segments = progress.FillerCount();
        } else {
            std::map<PlayerType, UIKit::UIPlayerUnitsFiller*> fillers;
            for (int owner = 0; owner < 9; ++owner) {
                fillers[static_cast<PlayerType>(owner)] = &Segment(bar);
            }
            // The size must be read before the next line moves the map away.
            segments = static_cast<int>(fillers.size());
            bar.AddComponent<MapForceBar>().Setup(forces, stepper.Clock(), std::move(fillers));
        }
        // Lays out the new objects once, so the segments have their sizes before the first frame
        // runs.
        ui.UpdateLayout();
        // Thirty steps of 1/60 second give half a second for start-up work and easing to finish.
        for (int frame = 0; frame < 30; ++frame) {
            stepper.Loop().Step(1.0 / 60.0);
        }
    }

    // Makes one segment under the bar for the reference variant. The image and layout element are
    // added first, so they are already on the object when the filler joins it. The scene owns the
    // object, and the returned reference is valid as long as it exists.
    UIKit::UIPlayerUnitsFiller& Segment(platform::GameObject& bar) {
        platform::GameObject& node = scene.CreateObject("segment", &bar);
        node.AddComponent<platform::Image>();
        node.AddComponent<platform::LayoutElement>();
        return node.AddComponent<UIKit::UIPlayerUnitsFiller>();
    }

    // Member order matters from here on: the stepper comes first because later members take its
    // loop or clock in their initializers.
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
    // The flag exists only for its initializer, which registers the component types at this point
    // in member order: after the registry and injectors exist, and before the assets receive the
    // registry.
    bool registered = [this] {
        platform::RegisterUiComponents(registry, injectors);
        UIKit::UIPlayerUnitsFiller::Register(registry);
        return true;
    }();
    platform::Assets assets{stepper.Loop(), registry, platform::Assets::DefaultRoot()};
    platform::UiSystem ui{
        platform::UiServices{stepper.Loop(), input, draw, layers, text, textures, tweens, &assets}};
    platform::SignalService signals{stepper.Clock()};
    Gameplays::EventUIDispatcher dispatcher{signals};
    Gameplays::BattleClock battleClock{stepper.Loop()};
    Gameplays::GameplayStateController state{dispatcher, stepper.Loop(), battleClock};
    Gameplays::GameplayConfig config;
    Gameplays::GameplayConfigProvider configProvider{config, nullptr};
    Gameplays::ForcesBalance forces{state, configProvider, nullptr, nullptr};
    Palettes palettes;
    // After the battle's services, so the bar's objects go (and unsubscribe) before them.
    platform::SceneManager scenes{stepper.Loop()};
    // A reference into the scene manager, which owns the scene, so it has to be declared after the
    // manager.
    platform::Scene& scene = scenes.CreateScene("bench");
    int segments = 0;
};

void Run(benchmark::State& state, bool ours) {
    ForceBarBench bench(ours);
    const std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        // One iteration is one whole frame: the step updates the bar, and the layout and drawing
        // then work on the updated segments.
        bench.stepper.Loop().Step(1.0 / 60.0);
        bench.ui.LayoutAndDraw();
    }
    const std::size_t made = bench_support::HeapAllocations() - before;
    state.counters["segments"] = bench.segments;
    // The lower bound of 1 avoids a division by zero. As an example, 500 allocations over 100
    // frames are reported as 5.
    state.counters["allocs_per_frame"] =
        static_cast<double>(made) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

void BM_ForceBarFrame_reference(benchmark::State& state) {
    Run(state, false);
}
void BM_ForceBarFrame_ours(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_ForceBarFrame_reference);
BENCHMARK(BM_ForceBarFrame_ours);

}  // namespace
