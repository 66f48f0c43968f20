// UI costs per frame: laying out and drawing a canvas of list rows, and
// raycasting a press through it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"

namespace {

using namespace platform;

// A canvas with a vertical list of rows, each an image with a label and a button.
struct UiBench {
    explicit UiBench(int rows) {
        draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        Canvas& canvas = ui.CreateCanvas(scene, "Canvas");
        GameObject& list = scene.CreateObject("list", &canvas.GetGameObject());
        RectTransform& listRect = RectTransform::Of(list);
        // Anchors in opposite corners with a zero size delta stretch the list over the whole
        // canvas, so its size follows the screen size set above.
        listRect.SetAnchors({0, 0}, {1, 1});
        listRect.SetSizeDelta({0, 0});
        auto& group = list.AddComponent<VerticalLayoutGroup>();
        group.SetControlChildSize(true, true);
        group.SetSpacing(2.0f);
        for (int i = 0; i < rows; ++i) {
            GameObject& row = scene.CreateObject("row", &list);
            row.AddComponent<Image>().SetColor(Color{40, 60, 90, 255});
            row.AddComponent<Button>();
            // The preferred heights share 1800 units whatever the row count: 20 rows ask for 90
            // each and 200 rows for 9 each. The spacing comes on top, 2 units for each gap.
            row.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Vertical, 1800.0f / rows);
            GameObject& label = scene.CreateObject("label", &row);
            RectTransform::Of(label).SetAnchors({0, 0}, {1, 1});
            RectTransform::Of(label).SetSizeDelta({0, 0});
            label.AddComponent<Text>().SetText("Row " + std::to_string(i));
        }
        // Lays the rows out once up front. The raycast benchmark runs no layout itself, so it
        // relies on this call for the rectangles it tests against.
        ui.UpdateLayout();
    }

    // Declaration order matters from here on: the tweens, the UI and the scenes take the members
    // above them, and destruction runs in reverse, so each goes before what it was given.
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
};

void BM_UiLayoutAndDraw(benchmark::State& state) {
    UiBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.ui.LayoutAndDraw();
        bench.draw.Flush(bench.renderer);
    }
    // An item is a row, which makes the rates of the 20 and 200 row runs comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiLayoutAndDraw)->Arg(20)->Arg(200);

void BM_UiRaycast(benchmark::State& state) {
    UiBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The point is the middle of the 1080 by 1920 screen. DoNotOptimize keeps the call from
        // being dropped, as its result is not used otherwise.
        benchmark::DoNotOptimize(bench.ui.Events().RaycastTop({540.0f, 960.0f}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiRaycast)->Arg(20)->Arg(200);

}  // namespace
