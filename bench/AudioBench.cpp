// The sound manager's frame on the silent device: 64 sounds started in one frame (each play a
// group lookup, a variation pick and a voice), and a frame that only advances 32 playing voices
// with a bus fade running. "allocs/frame" counts heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/audio/Audio.h"
#include "support/HeapAllocations.h"
#include <BrevokSourceDir.h>

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// The shipped sounds plus a group of one long clip, so voices outlive the frames measured.
platform::AudioConfig BenchConfig(const std::filesystem::path& audioFolder) {
    platform::AudioConfig config;
    (void)platform::AudioConfig::TryLoadFile((audioFolder / "sounds.json").string(), config);
    config.soundGroups.push_back({"long", "GameplaySounds", 1.0f, {{"long", "music/main_1.ogg", 1.0f}}});
    return config;
}

struct AudioFrame {
    std::filesystem::path folder = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / "audio";
    platform::SilentAudioDevice device;
    platform::Clock clock;
    platform::SoundManager manager{device, BenchConfig(folder), folder.string(), clock, 1};
};

void Report(benchmark::State& state, bool counting, std::size_t made) {
    if (counting) {
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    } else {
        state.SetLabel("allocation counter unavailable");
    }
}

void BM_Start64SoundsInOneFrame(benchmark::State& state) {
    AudioFrame frame;
    const char* groups[] = {"click", "capture", "Soft_collecting", "coins_spawner"};
    auto step = [&] {
        for (int i = 0; i < 64; ++i) {
            frame.manager.PlaySound(groups[i % 4]);
        }
        frame.manager.Advance(FrameSeconds);
        frame.device.ClearHistory();
    };
    for (int i = 0; i < 10; ++i) {
        step();
    }
    const bool counting = bench_support::HeapAllocationsCounted();
    const std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        step();
    }
    Report(state, counting, bench_support::HeapAllocations() - before);
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_Start64SoundsInOneFrame)->Name("Audio/Start64SoundsInOneFrame");

void BM_FrameWith32Playing(benchmark::State& state) {
    AudioFrame frame;
    for (int i = 0; i < 32; ++i) {
        frame.manager.PlaySound("long");
    }
    frame.manager.FadeBusVolume("GameplaySounds", 0.5f, 1000.0f);
    frame.device.ClearHistory();
    for (int i = 0; i < 10; ++i) {
        frame.manager.Advance(FrameSeconds);
    }
    const bool counting = bench_support::HeapAllocationsCounted();
    const std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        frame.manager.Advance(FrameSeconds);
        if (frame.manager.ActiveVoiceCount() < 32) {
            // The 8 s clip ended: start the next round of voices outside the measurement.
            state.PauseTiming();
            for (int i = frame.manager.ActiveVoiceCount(); i < 32; ++i) {
                frame.manager.PlaySound("long");
            }
            frame.device.ClearHistory();
            state.ResumeTiming();
        }
    }
    Report(state, counting, bench_support::HeapAllocations() - before);
}
BENCHMARK(BM_FrameWith32Playing)->Name("Audio/FrameWith32Playing");

}  // namespace
