// Text on a phone-sized screen: a steady frame of 500 Latin labels laid out and drawn through the
// software renderer (layouts cached, glyphs in the atlas: no allocations), and the first draw of
// a string never seen before (itemising, shaping, line breaks, rasterising its glyphs into a
// cold atlas), which should fit in one frame's budget (3.3 ms here for a phone's 16.7 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "support/HeapAllocations.h"

namespace {

using namespace platform;

constexpr int LabelCount = 500;
constexpr int Columns = 5;
constexpr glm::vec2 ScreenSize{1080.0f, 1920.0f};

void ReportAllocations(benchmark::State& state, bool counting, std::size_t made) {
    if (counting) {
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    } else {
        state.SetLabel("allocation counter unavailable");
    }
}

// 500 labels of a list screen, kerned Latin of a few words each, drawn every frame.
void BM_TextScreen_500Labels(benchmark::State& state) {
    auto display = Display::OpenOffscreen({static_cast<int>(ScreenSize.x), static_cast<int>(ScreenSize.y)});
    if (!display) {
        state.SkipWithError("no offscreen display");
        return;
    }
    TextureCache textures;
    TextSystem text;
    SdlRenderer renderer(display->Renderer(), textures, text);
    DrawQueue queue;
    queue.MainCamera().SetScreenSize(ScreenSize);
    const char* words[] = {"Barracks level", "Upgrade", "Tower of Avalon", "Gold", "WAVE"};
    std::vector<std::string> labels;
    labels.reserve(LabelCount);
    for (int i = 0; i < LabelCount; ++i) {
        labels.push_back(std::string(words[i % 5]) + " " + std::to_string(i));
    }
    TextStyle style;
    style.size = 16.0f;
    const DrawStyle draw{Colors::White, 1, 0, DrawSpace::Screen};
    const glm::vec2 cell{ScreenSize.x / Columns, ScreenSize.y / (LabelCount / Columns)};
    auto frame = [&] {
        for (int i = 0; i < LabelCount; ++i) {
            const Rect box{{static_cast<float>(i % Columns) * cell.x, static_cast<float>(i / Columns) * cell.y}, cell};
            queue.DrawText(labels[static_cast<std::size_t>(i)], box, style, draw);
        }
        queue.Flush(renderer);
    };
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    const bool counting = bench_support::HeapAllocationsCounted();
    const std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        frame();
    }
    ReportAllocations(state, counting, bench_support::HeapAllocations() - before);
    state.SetItemsProcessed(state.iterations() * LabelCount);
}
BENCHMARK(BM_TextScreen_500Labels)->Unit(benchmark::kMillisecond);

// One new paragraph of each script, wrapped in a phone-wide box, drawn into a renderer whose
// atlas has none of its glyphs yet; the fonts are open, as after the first frame of the app.
void BM_TextFirstDraw(benchmark::State& state) {
    const char* paragraphs[] = {
        "Welcome! To play, please read and accept the Terms of Use and the Privacy Policy of Vexmar Games.",
        "स्वागत है! खेलने के लिए कृपया Vexmar Games की उपयोग की शर्तें और गोपनीयता नीति पढ़ें और स्वीकार करें।",
        "يرجى قبول الشروط وسياسة الخصوصية لدى Vexmar Games (نسخة 2) لحماية بياناتك فقط شكرا لك!",
        "ยินดีต้อนรับ! โปรดอ่านและยอมรับข้อกำหนดการใช้งานและนโยบายความเป็นส่วนตัวของ Vexmar Games ก่อนเริ่มเล่น",
    };
    const char* names[] = {"latin", "devanagari", "arabic", "thai"};
    const auto which = static_cast<std::size_t>(state.range(0));
    state.SetLabel(names[which]);
    auto display = Display::OpenOffscreen({static_cast<int>(ScreenSize.x), static_cast<int>(ScreenSize.y)});
    if (!display) {
        state.SkipWithError("no offscreen display");
        return;
    }
    TextureCache textures;
    TextSystem text;
    DrawQueue queue;
    queue.MainCamera().SetScreenSize(ScreenSize);
    TextStyle style;
    style.size = 44.0f;
    TextStyle warmStyle;
    warmStyle.size = 20.0f;
    const DrawStyle draw{Colors::White, 1, 0, DrawSpace::Screen};
    const Rect box{{60.0f, 400.0f}, {960.0f, 600.0f}};
    std::int64_t serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh atlas with its first page made by other text, and a string never laid out.
        auto renderer = std::make_unique<SdlRenderer>(display->Renderer(), textures, text);
        queue.DrawText("Loading", box, warmStyle, draw);
        queue.Flush(*renderer);
        const std::string fresh = std::string(paragraphs[which]) + " " + std::to_string(++serial);
        state.ResumeTiming();
        queue.DrawText(fresh, box, style, draw);
        queue.Flush(*renderer);
    }
}
BENCHMARK(BM_TextFirstDraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
