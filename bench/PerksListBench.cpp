// The perks list swept over its 100,000 rows, two cells a frame, laid out and drawn with the
// shipped cell template. "reference" is what one writes without the recycling list: a fixed cell
// per visible slot, each frame the visible rows built straight into a reused buffer and handed to
// the slots, which are offset by the scroll's fraction. "ours" is UIPerksScrollView: the recycling
// list over the pseudo list rebinds the cells that take new rows, and the cell updater refreshes
// every registered cell in place. "near_top" and "near_bottom" run ours over items 0-400 and
// 99,500-99,900 only, so the frame costs at both ends of the list can be compared. All report
// heap allocations per frame after a warm-up (120 frames; a whole pass for the ends). The upgrade
// tables keep each (type, level) they computed, so a sweep still meets rows whose values are new
// to them; the ends' variants show the frames once every row was seen.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "core_upgrades/perks/PerksScreenRig.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "platform/core/Log.h"
#include "support/HeapAllocations.h"

namespace {

using namespace perks_tests;
namespace PerksNs = brevok::CoreUpgrades::Perks;

constexpr int CellsPerFrame = 2;
constexpr int Slots = 9;
// Two back-and-forths over an end's 400 items: every row there has been built.
constexpr int EndWarmUp = 820;

struct PerksListBench : PerksScreenRig {
    PerksListBench() {
        platform::Log::SetQuiet(true);
        perks.SetLevels(37, 35, 36);
        perks.Soft().Earn(5000.0);
    }
    ~PerksListBench() {
        if (reference != nullptr) {
            platform::DestroyImmediate(*reference);
        }
    }

    void Step() { _stepper.Loop().Step(1.0 / 60.0); }

    // The list item at the top edge for a frame of a sweep over [from, to), down then back up.
    static int ItemForFrame(long frame, int from, int to) {
        const long span = (to - from) / CellsPerFrame;
        long step = frame % (2 * span);
        if (step > span) {
            step = 2 * span - step;
        }
        return from + static_cast<int>(step) * CellsPerFrame;
    }

    void OpenOurs() {
        controller.OnShown();
        Step();
    }
    void OursFrame(long frame, int from, int to) {
        // As a drag would move it: the list rebinds the cells that take new rows.
        List().JumpTo(ItemForFrame(frame, from, to), 0.0f);
        updater.UpdateCellsData();
        Step();
    }

    // Fixed cells, one per slot, under a node as tall as the scroll view.
    void OpenReference() {
        platform::GameObject& root = _scene.CreateObject("reference", &_canvas.GetGameObject());
        reference = &root;
        platform::RectTransform::Of(root).SetSizeDelta({1080.0f, ViewHeight});
        root.AddComponent<platform::RectMask>();
        for (int slot = 0; slot < Slots; ++slot) {
            platform::GameObject* cell = _ui.Instantiate("ui/perks/perk_cell", root, &container);
            slots[static_cast<std::size_t>(slot)] = cell->GetComponent<PerksNs::UIPerksScrollRectCell>();
        }
        view->GetGameObject().SetActive(false);
        Step();
    }
    void ReferenceFrame(long frame) {
        const int first = ItemForFrame(frame, 0, PerksNs::PerksConstants::MAX_COUNT - Slots);
        for (int slot = 0; slot < Slots; ++slot) {
            const int item = first + slot;
            perks.rows.Fill(PerksNs::PerkIndexCalculator::GetReversedIndex(item),
                            rows[static_cast<std::size_t>(slot)]);
            PerksNs::UIPerksScrollRectCell& cell = *slots[static_cast<std::size_t>(slot)];
            cell.SetIndex(item);
            cell.UpdateContent(rows[static_cast<std::size_t>(slot)]);
            platform::RectTransform::Of(cell.GetGameObject())
                .SetAnchoredPosition({0.0f, -CellSize * static_cast<float>(slot)});
        }
        Step();
    }

    platform::GameObject* reference = nullptr;
    std::array<PerksNs::UIPerksScrollRectCell*, Slots> slots{};
    std::array<PerksNs::PerksGroupData, Slots> rows{};
};

template <class Frame>
void RunFrames(benchmark::State& state, Frame&& frame, int warmUp = 120) {
    long index = 0;
    bench_support::CountSteadyAllocations(
        state,
        [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                frame(index++);
            }
        },
        warmUp, 1);
}

void BM_PerksListReference(benchmark::State& state) {
    PerksListBench bench;
    bench.OpenReference();
    RunFrames(state, [&](long frame) { bench.ReferenceFrame(frame); });
}
BENCHMARK(BM_PerksListReference)->Name("Perks/ListSweep/100000/reference")->Unit(benchmark::kMicrosecond);

void BM_PerksListOurs(benchmark::State& state) {
    PerksListBench bench;
    bench.OpenOurs();
    RunFrames(state,
              [&](long frame) { bench.OursFrame(frame, 0, PerksNs::PerksConstants::MAX_COUNT - Slots); });
    state.counters["cells"] = static_cast<double>(bench.cells.GetAll().size());
}
BENCHMARK(BM_PerksListOurs)->Name("Perks/ListSweep/100000/ours")->Unit(benchmark::kMicrosecond);

void BM_PerksListNearTop(benchmark::State& state) {
    PerksListBench bench;
    bench.OpenOurs();
    RunFrames(
        state, [&](long frame) { bench.OursFrame(frame, 0, 400); }, EndWarmUp);
}
BENCHMARK(BM_PerksListNearTop)->Name("Perks/ListSweep/100000/ours/near_top")->Unit(benchmark::kMicrosecond);

void BM_PerksListNearBottom(benchmark::State& state) {
    PerksListBench bench;
    bench.OpenOurs();
    RunFrames(
        state, [&](long frame) { bench.OursFrame(frame, 99500, 99900); }, EndWarmUp);
}
BENCHMARK(BM_PerksListNearBottom)
    ->Name("Perks/ListSweep/100000/ours/near_bottom")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
