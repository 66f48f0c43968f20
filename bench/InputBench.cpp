// Input-script costs: a frame of a long script against a short one. The
// reference scans every step each frame for the ones that are due, as a
// first version would; ours keeps the steps in cursors sorted by trigger.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"

namespace {

using namespace platform;

// N steps, half by frame number and half by time, all due after the frames
// measured: what a frame costs while a long script waits.
InputScript MakeScript(std::int64_t steps) {
    constexpr std::int64_t Later = 1'000'000'000;
    std::string text;
    text.reserve(static_cast<std::size_t>(steps) * 32);
    for (std::int64_t i = 0; i < steps; ++i) {
        if (i % 2 == 0) {
            text += "frame " + std::to_string(Later + i) + " move 0.5 0.5\n";
        } else {
            text += "time " + std::to_string(Later + i) + " move 0.5 0.5\n";
        }
    }
    std::vector<InputScriptError> errors;
    return InputScript::Parse(text, errors);
}

void BM_InputScriptFrame_reference(benchmark::State& state) {
    const InputScript script = MakeScript(state.range(0));
    const std::vector<InputScriptStep>& steps = script.Steps();
    std::vector<bool> played(steps.size(), false);
    InputSystem input;
    std::int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        const double time = static_cast<double>(frame) / 60.0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const bool due = steps[i].trigger == InputScriptStep::Trigger::Frame
                                 ? steps[i].frame <= frame
                                 : steps[i].time <= time + 1e-6;
            if (!played[i] && due) {
                input.Push(steps[i].event);
                played[i] = true;
            }
        }
        input.BeginFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_InputScriptFrame_reference)->Arg(10)->Arg(1000000);

void BM_InputScriptFrame_ours(benchmark::State& state) {
    const InputScript script = MakeScript(state.range(0));
    InputSystem input;
    InputScriptPlayer player(script, input);
    std::int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        player.Feed(frame, static_cast<double>(frame) / 60.0);
        input.BeginFrame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_InputScriptFrame_ours)->Arg(10)->Arg(1000000);

}  // namespace
