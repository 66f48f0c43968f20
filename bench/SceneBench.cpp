// Scene module costs: component update dispatch against a plain virtual loop,
// routine resumption, and template instantiation.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace {

using namespace platform;

// Four benchmarks share one cheap workload, a counter bump, so the measured time is mostly
// dispatch, resumption or object creation. The scene-based ones build a clock, a frame loop and a
// scene manager in that order, since each takes the one before, and then drive frames through the
// loop's Step. The template benchmark steps no frames and builds and destroys a tree directly.
// Setup stays outside the timed loops, and item counts are per component, routine or template
// node, which makes the rates comparable per unit.
class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
    // Neither derived type overrides this, so the reference's second pass costs one empty virtual
    // call per object.
    virtual void LateUpdate() {}
    int updates = 0;
};
struct PlainCounter : PlainBase {
    void Update() override { ++updates; }
};
struct OtherCounter : PlainBase {
    void Update() override { updates += 2; }
};

// Update and LateUpdate over N plain objects of two types in a vector, the way a
// hand-written loop would do it: the floor for our dispatch.
void BM_ComponentUpdate_reference(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    // Even indices get one type and odd ones the other, so the virtual call's target changes from
    // each object to the next: 1000 objects make 500 of each.
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 2 == 0) {
            objects.push_back(std::make_unique<PlainCounter>());
        } else {
            objects.push_back(std::make_unique<OtherCounter>());
        }
    }
    for (auto _ : state) {
        for (auto& object : objects) {
            object->Update();
        }
        for (auto& object : objects) {
            object->LateUpdate();
        }
        // Makes the compiler treat the counters as observed, so the increments can't be dropped or
        // merged across iterations.
        benchmark::ClobberMemory();
    }
    // An item is an object, not a call: with 1000 objects an iteration makes 2000 virtual calls
    // but counts 1000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComponentUpdate_reference)->Arg(1000);

// A whole frame (fixed, update, late phases) over N live components.
void BM_ComponentUpdate_ours(benchmark::State& state) {
    Clock clock;
    FrameLoop loop(clock);
    SceneManager manager(loop);
    Scene& scene = manager.CreateScene("bench");
    for (int i = 0; i < state.range(0); ++i) {
        scene.CreateObject("o").AddComponent<Counter>();
    }
    loop.Step(0.001);  // past Start
    for (auto _ : state) {
        loop.Step(0.001);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComponentUpdate_ours)->Arg(1000);

void BM_RoutineResume(benchmark::State& state) {
    Clock clock;
    FrameLoop loop(clock);
    SceneManager manager(loop);
    Scene& scene = manager.CreateScene("bench");
    Counter& host = scene.CreateObject("host").AddComponent<Counter>();
    // Never returns, so the number of waiting routines stays constant however many iterations run.
    auto forever = []() -> Routine {
        while (true) {
            co_await NextFrame();
        }
    };
    for (int i = 0; i < state.range(0); ++i) {
        host.StartRoutine(forever());
    }
    for (auto _ : state) {
        loop.Step(0.001);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(1000);

void BM_TemplateInstantiate(benchmark::State& state) {
    Clock clock;
    FrameLoop loop(clock);
    SceneManager manager(loop);
    Scene& scene = manager.CreateScene("bench");
    ComponentRegistry registry;
    registry.Register<Counter>("Counter").Field("updates", &Counter::updates);
    Templates templates(registry);
    auto popup = Template::Parse(R"({"name": "popup", "components": [{"type": "Counter"}], "children": [
        {"name": "a", "components": [{"type": "Counter", "fields": {"updates": 1}}], "children": [
            {"name": "b"}, {"name": "c"}, {"name": "d"}, {"name": "e"}]},
        {"name": "f", "components": [{"type": "Counter"}], "children": [
            {"name": "g"}, {"name": "h"}, {"name": "i"}, {"name": "j"}]}]})",
                                 "bench");
    for (auto _ : state) {
        GameObject* root = templates.Instantiate(*popup, scene);
        // Removing the tree inside the loop keeps the scene from growing, so the timing covers
        // creation and destruction together.
        DestroyImmediate(*root);
    }
    // The template has 11 nodes: popup, its children a and f, and four leaves under each; only
    // popup, a and f carry a component.
    state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_TemplateInstantiate);

}  // namespace
