// Render costs per frame: submitting and sorting draws, tessellating shapes,
// laying out text (cached and not), and a full software-rendered frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeTessellator.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"

namespace {

using namespace platform;

void SubmitShapes(DrawQueue& queue, int count) {
    for (int i = 0; i < count; ++i) {
        DrawStyle style;
        style.layer = static_cast<SortingLayerId>(i % 4);
        style.order = (i * 7919) % 100;
        style.color = Color{static_cast<std::uint8_t>(i), 128, 200, 255};
        queue.DrawCircle({static_cast<float>(i % 50) * 0.1f - 2.5f, static_cast<float>(i / 50) * 0.1f - 4.0f},
                         0.1f + static_cast<float>(i % 5) * 0.05f, style);
    }
}

// Submit and sort a frame of circles into the null renderer (headless cost).
void BM_DrawQueueFlush(benchmark::State& state) {
    DrawQueue queue;
    NullRenderer renderer;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SubmitShapes(queue, count);
        queue.Flush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawQueueFlush)->Arg(100)->Arg(1000)->Arg(5000);

void BM_TessellateCircles(benchmark::State& state) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    detail::ShapeTessellator tessellator(vertices, indices);
    for (auto _ : state) {
        vertices.clear();
        indices.clear();
        for (int i = 0; i < 1000; ++i) {
            tessellator.FillCircle({100.0f, 100.0f}, 4.0f + static_cast<float>(i % 40), Colors::White);
        }
        benchmark::DoNotOptimize(vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TessellateCircles);

// The same paragraph every frame: the layout cache against laying out anew.
void BM_TextLayout(benchmark::State& state) {
    TextSystem text;
    TextStyle style;
    style.size = 28.0f;
    const std::string paragraph =
        "<b>Victory!</b> You captured <color=#FFD040>12</color> buildings and earned <size=36>250</size> "
        "coins "
        "in this battle. Tap to continue.";
    const bool cached = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        // A different width each time defeats the cache.
        const float width = cached ? 400.0f : 400.0f + static_cast<float>(i++ % 1000) * 0.01f;
        benchmark::DoNotOptimize(text.Layout(paragraph, style, 1.0f, width).glyphs.data());
    }
    state.SetLabel(cached ? "cached" : "laid out every time");
}
BENCHMARK(BM_TextLayout)->Arg(1)->Arg(0);

// A 540x960 frame of 1000 circles and a title through SDL's software renderer (screenshots).
void BM_SoftwareFrame(benchmark::State& state) {
    auto display = Display::OpenOffscreen({540, 960});
    TextureCache textures;
    TextSystem text;
    SdlRenderer renderer(display->Renderer(), textures, text);
    DrawQueue queue;
    TextStyle title;
    title.size = 64.0f;
    for (auto _ : state) {
        SubmitShapes(queue, 1000);
        queue.DrawText("brevok", Rect{{0.0f, 800.0f}, {540.0f, 100.0f}}, title,
                       DrawStyle{Colors::White, 5, 0, DrawSpace::Screen});
        queue.Flush(renderer);
    }
    state.counters["batches"] = renderer.LastFrameBatches();
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
