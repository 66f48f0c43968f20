// Cost of one frame of tweens and animators. The allocation-free claim is checked by
// TweenManagerTest.AdvancingWarmedUpTweensDoesNotAllocate; these report time per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/anim/Anim.h"
#include "platform/tween/Tween.h"
#include "support/FrameStepper.h"

namespace {

using platform::Ease;
using platform::LoopType;

// The tweens are made before the timed loop and repeat endlessly, so every measured frame advances
// all of them, however long the run is.
void BM_TweenFloats(benchmark::State& state) {
    testing_support::FrameStepper stepper;
    platform::TweenManager tweens(stepper.Loop());
    const int count = static_cast<int>(state.range(0));
    // Sized once and never resized, because the getters and setters keep references to its
    // elements.
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i) {
        float& value = values[i];
        // Durations differ by a millisecond each (0.5 s for the first, 0.6 s for number 100),
        // which spreads the turning points over different frames.
        tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f + 0.001f * i)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        // Advances the manager directly by a 60th of a second, so the frame loop's own work isn't
        // in the time.
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenFloats)->Arg(100)->Arg(1000)->Arg(10000);

// One pass of a sequence lasts 0.3 + 0.4 = 0.7 s, about 42 frames: a move, the callback, then a
// punch with a shake joined to it, both on the same position.
void BM_TweenSequences(benchmark::State& state) {
    testing_support::FrameStepper stepper;
    platform::TweenManager tweens(stepper.Loop());
    const int count = static_cast<int>(state.range(0));
    std::vector<glm::vec2> positions(count);
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        glm::vec2& p = positions[i];
        auto get = [&p] { return p; };
        auto set = [&p](glm::vec2 v) { p = v; };
        platform::Sequence sequence = tweens.NewSequence();
        sequence.Append(tweens.To(get, set, glm::vec2(1.0f, 2.0f), 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .Append(tweens.Punch(get, set, glm::vec2(0.2f), 0.4f))
            .Join(tweens.Shake(get, set, 0.4f, glm::vec2(0.1f)))
            .SetLoops(-1, LoopType::Restart);
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenSequences)->Arg(100)->Arg(1000);

void BM_Animators(benchmark::State& state) {
    platform::AnimatorDefinition definition;
    platform::AnimationClip clip;
    clip.name = "idle";
    clip.loop = true;
    clip.tracks.push_back({"scale", platform::Curve::Tween(1.0f, 1.2f, 0.5f, Ease::InOutSine)});
    clip.tracks.push_back({"alpha", platform::Curve::Tween(0.5f, 1.0f, 0.5f)});
    clip.events.push_back({0.25f, "beat"});
    definition.clips.push_back(clip);
    definition.states.push_back({"Idle", "idle", 1.0f});
    // Compiled once and shared by all the animators, so each one adds only its own state and
    // bindings.
    auto controller = platform::AnimatorController::Compile(definition, "bench");
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<platform::Animator>> animators;
    std::vector<float> values(count * 2);
    for (int i = 0; i < count; ++i) {
        auto animator = std::make_unique<platform::Animator>(controller);
        // Takes i by value, because the binding outlives the loop variable. Animator 3 writes its
        // scale to values[6] and its alpha to values[7].
        animator->BindProperty("scale", [&values, i](float v) { values[2 * i] = v; });
        animator->BindProperty("alpha", [&values, i](float v) { values[2 * i + 1] = v; });
        animators.push_back(std::move(animator));
    }
    for (auto _ : state) {
        for (auto& animator : animators) {
            animator->Update(1.0f / 60.0f);
        }
        benchmark::DoNotOptimize(values.data());
    }
    // An item is one animator's update, which covers both of its tracks.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Animators)->Arg(100)->Arg(1000);

}  // namespace
