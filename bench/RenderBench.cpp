// Render costs per frame: submitting and sorting draws, tessellating shapes,
// laying out text (cached and not), and a full software-rendered frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameCommands.h"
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

// The queue as it was written first: the commands in a list, ordered at the flush by std::sort over
// their indices, layer then order then submission.
class IndexSortQueue {
public:
    void DrawCircle(glm::vec2 center, float radius, const DrawStyle& style) {
        DrawCommand& command = _frame.commands.emplace_back();
        command.kind = DrawKind::Circle;
        command.space = style.space;
        command.layer = style.layer;
        command.order = style.order;
        command.color = style.color;
        command.sequence = static_cast<std::uint32_t>(_frame.commands.size() - 1);
        command.position = center;
        command.radius = radius;
    }
    void Flush(IRenderer& renderer) {
        _frame.drawOrder.resize(_frame.commands.size());
        std::iota(_frame.drawOrder.begin(), _frame.drawOrder.end(), 0u);
        const auto& commands = _frame.commands;
        std::sort(_frame.drawOrder.begin(), _frame.drawOrder.end(),
                  [&commands](std::uint32_t a, std::uint32_t b) {
                      const DrawCommand& x = commands[a];
                      const DrawCommand& y = commands[b];
                      if (x.layer != y.layer) {
                          return x.layer < y.layer;
                      }
                      if (x.order != y.order) {
                          return x.order < y.order;
                      }
                      return x.sequence < y.sequence;
                  });
        renderer.RenderFrame(_frame);
        _frame.Clear();
    }

private:
    FrameCommands _frame;
};

// Reads the draw order and draws nothing: what is left is submitting and ordering.
class OrderOnlyRenderer final : public IRenderer {
public:
    void RenderFrame(const FrameCommands& frame) override {
        benchmark::DoNotOptimize(frame.drawOrder.data());
        benchmark::ClobberMemory();
    }
    [[nodiscard]] glm::ivec2 OutputSize() const override { return {540, 960}; }
};

// A battle frame's mix, in the order the game submits it: the background's glow and dots, each
// building's shapes (orders 0 to 14), the fighters' bodies and noses, the effects' particles, and
// the interface's canvases with the aiming arrow (1000) and the tutorial hand (1100) above them.
template <typename Queue>
void SubmitBattleMix(Queue& queue, int count) {
    const SortingLayerId background = 1;
    const SortingLayerId buildings = 2;
    const SortingLayerId fighters = 3;
    const SortingLayerId effects = 4;
    const SortingLayerId ui = 5;
    const int backgroundDraws = count / 20;
    const int buildingDraws = count / 5;
    const int fighterDraws = count / 2;
    const int effectDraws = count * 3 / 20;
    const int uiDraws = count - backgroundDraws - buildingDraws - fighterDraws - effectDraws;
    DrawStyle style;
    int i = 0;
    auto draw = [&](SortingLayerId layer, int order) {
        style.layer = layer;
        style.order = order;
        style.color = Color{static_cast<std::uint8_t>(i), 128, 200, 255};
        queue.DrawCircle({static_cast<float>(i % 50) * 0.1f, static_cast<float>(i / 50) * 0.1f}, 0.1f, style);
        ++i;
    };
    for (int k = 0; k < backgroundDraws; ++k) {
        draw(background, k == 0 ? 1 : 10);
    }
    for (int k = 0; k < buildingDraws; ++k) {
        draw(buildings, k % 15);
    }
    for (int k = 0; k < fighterDraws; ++k) {
        draw(fighters, 1 + k % 2);
    }
    for (int k = 0; k < effectDraws; ++k) {
        draw(effects, 0);
    }
    const int uiOrders[] = {0, 0, 0, 10, 10, 100, 1000, 1100};
    for (int k = 0; k < uiDraws; ++k) {
        draw(ui, uiOrders[k * 8 / std::max(uiDraws, 1)]);
    }
}

// Submitting a battle frame's mix and ordering it: ours, and the index sort as the reference.
template <typename Queue>
void BM_DrawQueueOrder(benchmark::State& state) {
    Queue queue;
    OrderOnlyRenderer renderer;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SubmitBattleMix(queue, count);
        queue.Flush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawQueueOrder<DrawQueue>)->Name("BM_DrawQueueOrder/ours")->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_DrawQueueOrder<IndexSortQueue>)
    ->Name("BM_DrawQueueOrder/reference")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000);

// The same with the flush into the null renderer, which reads every command in draw order.
template <typename Queue>
void BM_DrawQueueFlushMix(benchmark::State& state) {
    Queue queue;
    NullRenderer renderer;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SubmitBattleMix(queue, count);
        queue.Flush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawQueueFlushMix<DrawQueue>)->Name("BM_DrawQueueFlushMix/ours")->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(BM_DrawQueueFlushMix<IndexSortQueue>)
    ->Name("BM_DrawQueueFlushMix/reference")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000);

// A crowd of bodies and noses submitted as a circle per draw, and as the battle submits it now: two
// batches. Both flushed into the null renderer.
void BM_CrowdSubmission(benchmark::State& state) {
    DrawQueue queue;
    NullRenderer renderer;
    const bool batched = state.range(0) != 0;
    constexpr int Fighters = 3500;
    std::vector<CircleDraw> bodies;
    std::vector<CircleDraw> noses;
    DrawStyle style;
    style.layer = 3;
    for (auto _ : state) {
        bodies.clear();
        noses.clear();
        for (int i = 0; i < Fighters; ++i) {
            const glm::vec2 position{static_cast<float>(i % 60) * 0.25f, static_cast<float>(i / 60) * 0.25f};
            const Color color{static_cast<std::uint8_t>(i), 120, 230, 255};
            if (batched) {
                bodies.push_back({position, 0.15f, color});
                noses.push_back(
                    {position + glm::vec2(0.0f, 0.07f), 0.07f, Color::Lerp(color, Colors::White, 0.55f)});
            } else {
                style.order = 1;
                style.color = color;
                queue.DrawCircle(position, 0.15f, style);
                style.order = 2;
                style.color = Color::Lerp(color, Colors::White, 0.55f);
                queue.DrawCircle(position + glm::vec2(0.0f, 0.07f), 0.07f, style);
            }
        }
        if (batched) {
            style.color = Colors::White;
            style.order = 1;
            queue.DrawCircles(bodies, style);
            style.order = 2;
            queue.DrawCircles(noses, style);
        }
        queue.Flush(renderer);
    }
    state.SetLabel(batched ? "two batches" : "a circle per draw");
    state.SetItemsProcessed(state.iterations() * Fighters);
}
BENCHMARK(BM_CrowdSubmission)->Arg(1)->Arg(0);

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
