// Whole-frame costs at the sizes a busy battle screen reaches: a software
// frame of sprites and labels, and the UI pass over a 500-node canvas.
#include <benchmark/benchmark.h>

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"

namespace {

using namespace platform;

constexpr int SpriteCount = 2000;
constexpr int LabelCount = 200;
constexpr int WarmUpFrames = 3;

// A 32x32 soft disc with transparent corners, so the blender does real work.
Sprite MakeUnitSprite(TextureCache& textures) {
    constexpr int side = 32;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return {};
    }
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int stride = surface->pitch / 4;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) - side / 2.0f + 0.5f;
            const float dy = static_cast<float>(y) - side / 2.0f + 0.5f;
            const float edge = 1.0f - (dx * dx + dy * dy) / (side * side / 4.0f);
            const auto alpha = static_cast<std::uint32_t>(
                edge <= 0.0f ? 0.0f : (edge > 0.25f ? 1.0f : edge * 4.0f) * 255.0f);
            pixels[y * stride + x] = (alpha << 24) | (static_cast<std::uint32_t>(x * 8) << 16) |
                                     (static_cast<std::uint32_t>(y * 8) << 8) | 0x80u;
        }
    }
    return textures.WholeSprite(textures.Adopt(surface, "bench/unit"));
}

// 2000 sprites and 200 labels on a 540x960 software surface, submitted, sorted and rendered.
void BM_SoftwareFrame_2000Sprites_200Texts(benchmark::State& state) {
    auto display = Display::OpenOffscreen({540, 960});
    if (!display) {
        state.SkipWithError("no offscreen display");
        return;
    }
    TextureCache textures;
    TextSystem text;
    SdlRenderer renderer(display->Renderer(), textures, text);
    DrawQueue queue;
    const Sprite unit = MakeUnitSprite(textures);
    if (!unit.IsValid()) {
        state.SkipWithError("no sprite surface");
        return;
    }

    // Labels are made once, as a game keeps its strings; only their draws are per frame.
    std::vector<std::string> labels;
    labels.reserve(LabelCount);
    for (int i = 0; i < LabelCount; ++i) {
        labels.push_back("Unit " + std::to_string(i) + " HP " + std::to_string(100 - i % 100));
    }
    TextStyle labelStyle;
    labelStyle.size = 16.0f;
    labelStyle.wrap = false;
    const DrawStyle labelDraw{Colors::White, 1, 0, DrawSpace::Screen};

    auto submit = [&] {
        for (int i = 0; i < SpriteCount; ++i) {
            DrawStyle style{Colors::White, 0, i % 8, DrawSpace::Screen};
            const glm::vec2 center{static_cast<float>((i * 37) % 540), static_cast<float>((i * 53) % 960)};
            queue.DrawSprite(unit, center, {24.0f, 24.0f}, static_cast<float>(i % 360), style);
        }
        for (int i = 0; i < LabelCount; ++i) {
            const Rect box{{static_cast<float>((i % 4) * 135), static_cast<float>((i / 4) * 19)},
                           {135.0f, 19.0f}};
            queue.DrawText(labels[static_cast<std::size_t>(i)], box, labelStyle, labelDraw);
        }
        queue.Flush(renderer);
    };
    // Glyphs rasterised, GPU texture made and buffers grown before timing.
    for (int i = 0; i < WarmUpFrames; ++i) {
        submit();
    }
    for (auto _ : state) {
        submit();
    }
    state.SetItemsProcessed(state.iterations() * (SpriteCount + LabelCount));
    state.counters["batches"] = renderer.LastFrameBatches();
}
BENCHMARK(BM_SoftwareFrame_2000Sprites_200Texts)->Unit(benchmark::kMillisecond);

// A canvas holding a vertical list of 100 rows of 5 nodes: the row (a horizontal
// group with a background image), an icon, a title, and a button with its label.
struct ListCanvas {
    static constexpr int Rows = 100;
    static constexpr int NodesPerRow = 5;

    ListCanvas() {
        draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        canvas = &ui.CreateCanvas(scene, "Canvas");
        GameObject& list = scene.CreateObject("list", &canvas->GetGameObject());
        RectTransform& listRect = RectTransform::Of(list);
        listRect.SetAnchors({0, 0}, {1, 1});
        listRect.SetSizeDelta({0, 0});
        auto& column = list.AddComponent<VerticalLayoutGroup>();
        column.SetControlChildSize(true, true);
        column.SetSpacing(1.0f);
        for (int i = 0; i < Rows; ++i) {
            GameObject& row = scene.CreateObject("row", &list);
            row.AddComponent<Image>().SetColor(Color{40, 60, 90, 255});
            row.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Vertical, 18.0f);
            auto& line = row.AddComponent<HorizontalLayoutGroup>();
            line.SetControlChildSize(true, true);
            line.SetChildForceExpand(false, true);
            line.SetSpacing(4.0f);

            GameObject& icon = scene.CreateObject("icon", &row);
            icon.AddComponent<Image>().SetColor(Color{200, 160, 40, 255});
            icon.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 18.0f);

            GameObject& title = scene.CreateObject("title", &row);
            Text& titleText = title.AddComponent<Text>();
            titleText.SetText("Barracks level " + std::to_string(i));
            titleText.SetFontSize(14.0f);
            if (i == Rows / 2) {
                middleTitle = &titleText;
            }
            title.AddComponent<LayoutElement>().SetFlexibleSize(RectAxis::Horizontal, 1.0f);

            GameObject& button = scene.CreateObject("button", &row);
            button.AddComponent<Image>().SetColor(Color{60, 160, 70, 255});
            button.AddComponent<Button>();
            button.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 160.0f);

            GameObject& label = scene.CreateObject("label", &button);
            RectTransform::Of(label).SetAnchors({0, 0}, {1, 1});
            RectTransform::Of(label).SetSizeDelta({0, 0});
            Text& labelText = label.AddComponent<Text>();
            labelText.SetText("Upgrade");
            labelText.SetFontSize(14.0f);
        }
        // Text layouts cached, draw buffers grown: the steady state of a screen left open.
        for (int i = 0; i < WarmUpFrames; ++i) {
            ui.LayoutAndDraw();
            draw.Flush(renderer);
        }
    }

    testing_support::FrameStepper stepper;
    InputSystem input;
    DrawQueue draw;
    NullRenderer renderer{{1080, 1920}};
    SortingLayers layers;
    TextureCache textures;
    TextSystem text;
    TweenManager tweens{stepper.Loop()};
    UiSystem ui{UiServices{stepper.Loop(), input, draw, layers, text, textures, tweens, nullptr}};
    SceneManager scenes{stepper.Loop()};
    Scene& scene = scenes.CreateScene("bench");
    Canvas* canvas = nullptr;
    Text* middleTitle = nullptr;
};

// A frame's layout, no drawing, with nothing touched since the last frame:
// the cost of finding that nothing is to be done.
void BM_UiLayout_500Nodes_Unchanged(benchmark::State& state) {
    ListCanvas canvas;
    canvas.ui.UpdateLayout();
    const std::uint64_t before = LayoutRebuilder::NodesLaidOut();
    for (auto _ : state) {
        canvas.ui.UpdateLayout();
    }
    state.SetItemsProcessed(state.iterations() * ListCanvas::Rows * ListCanvas::NodesPerRow);
    state.counters["nodesRun"] = benchmark::Counter(
        static_cast<double>(LayoutRebuilder::NodesLaidOut() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiLayout_500Nodes_Unchanged)->Unit(benchmark::kMicrosecond);

// A frame's layout after one row's title was rewritten (its width feeds the
// row, the row the list). The reference lays the whole canvas out again on
// any change, as a canvas-wide dirty flag does; ours lays out the marked title
// and the groups that place it.
void BM_UiLayout_500Nodes_ChangedLabel(benchmark::State& state, bool whole) {
    ListCanvas canvas;
    Text* title = canvas.middleTitle;
    const std::string texts[] = {"Barracks level 50", "Barracks level 50+"};
    // Both texts measured once, as a screen's labels are.
    title->SetText(texts[1]);
    canvas.ui.UpdateLayout();
    canvas.ui.UpdateLayout();
    const std::uint64_t before = LayoutRebuilder::NodesLaidOut();
    int flip = 0;
    for (auto _ : state) {
        flip ^= 1;
        title->SetText(texts[flip]);
        if (whole) {
            canvas.canvas->MarkLayoutDirty();
        }
        canvas.ui.UpdateLayout();
    }
    state.SetItemsProcessed(state.iterations() * ListCanvas::Rows * ListCanvas::NodesPerRow);
    state.counters["nodesRun"] = benchmark::Counter(
        static_cast<double>(LayoutRebuilder::NodesLaidOut() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_UiLayout_500Nodes_ChangedLabel, reference, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UiLayout_500Nodes_ChangedLabel, ours, false)->Unit(benchmark::kMicrosecond);

// The same layout plus submitting the graphics and sorting them (null renderer):
// the difference from BM_UiLayout_500Nodes is the draw submission.
void BM_UiLayoutAndDraw_500Nodes(benchmark::State& state) {
    ListCanvas canvas;
    for (auto _ : state) {
        canvas.ui.LayoutAndDraw();
        canvas.draw.Flush(canvas.renderer);
    }
    state.SetItemsProcessed(state.iterations() * ListCanvas::Rows * ListCanvas::NodesPerRow);
    state.counters["draws"] = static_cast<double>(canvas.draw.LastFrame().drawOrder.size());
}
BENCHMARK(BM_UiLayoutAndDraw_500Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
