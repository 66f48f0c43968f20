// The PvP leaderboard swept over a stress league, two rows a frame down and back up, with the
// player's row pinned over the list, laid out on a headless canvas with the shipped row templates.
// "reference" is the list one writes without recycling: a scroll view whose content holds one
// built and bound row per entry (all made before the sweep, "build_s" seconds), moved by its scroll
// position, the pinned row placed by the same clamp. "ours" is the shipped leaderboard list
// (UILeaderboardsScrollView on the platform's recycling list), which keeps only the rows in view
// and rebinds those that take new entries. Both report heap allocations per frame after a warm-up
// and "rows", the row objects built. Ours runs over 10,000 and 100,000 rows; the reference over
// 10,000 only: its frame grows with the rows it holds, and building 100,000 of them takes minutes
// and gigabytes in the test build, so its ratio at 100,000 is larger still.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "pvp/matches/leaderboard_view/LeaderboardListLayout.h"
#include "pvp/matches/leaderboard_view/PvpLeaderboardsUIModuleInstaller.h"
#include "pvp/matches/leaderboard_view/UILeaderboardsScrollView.h"
#include "pvp/matches/leaderboard_view/UIPlayerLeaderboardsScrollRectCell.h"
#include "support/HeadlessUi.h"
#include "support/HeapAllocations.h"

namespace {

namespace Board = brevok::Pvp::Leaderboards::UI;
using brevok::Pvp::ELeaderboardPlayerType;
using brevok::Pvp::PvpLeaderboardItemData;

constexpr int RowsPerFrame = 2;
constexpr float CellSize = 150.0f;
constexpr float ListHeight = 1400.0f;

// A league of count rows, the player's in the middle, sorted and numbered.
std::vector<PvpLeaderboardItemData> StressLeague(int count) {
    std::vector<PvpLeaderboardItemData> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const bool player = i == count / 2;
        rows.push_back({player ? "player" : "opponent_" + std::to_string(i), 2'000'000 - i * 7, 4, 1000 - i,
                        0, player ? ELeaderboardPlayerType::PLAYER : ELeaderboardPlayerType::OTHER, i});
    }
    return rows;
}

struct PvpLeaderboardBench : testing_support::HeadlessUi {
    explicit PvpLeaderboardBench(int count)
        : HeadlessUi("leaderboard_bench"), rows(StressLeague(count)), playerIndex(count / 2) {
        platform::Log::SetQuiet(true);
        Board::RegisterPvpLeaderboardComponents(_registry, _injectors);
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        container.SetObjectContext(&_objects);
        container.BindInstance(_ui);
        area = &_scene.CreateObject("area", &_canvas.GetGameObject());
        platform::RectTransform::Of(*area).SetSizeDelta({1040.0f, ListHeight});
    }
    ~PvpLeaderboardBench() { platform::DestroyImmediate(*area); }

    void Step() { _stepper.Loop().Step(1.0 / 60.0); }

    [[nodiscard]] int Count() const { return static_cast<int>(rows.size()); }

    // The row at the top edge for a frame of the sweep, down then back up.
    [[nodiscard]] int ItemForFrame(long frame) const {
        const long span = (Count() - 10) / RowsPerFrame;
        long step = frame % (2 * span);
        if (step > span) {
            step = 2 * span - step;
        }
        return static_cast<int>(step) * RowsPerFrame;
    }

    void OpenOurs() {
        platform::GameObject* list = _ui.Instantiate("ui/pvp/leaderboard_list", *area, &container);
        _ui.UpdateLayout();
        scroll = list->GetComponent<Board::UILeaderboardsScrollView>();
        scroll->SetData(rows);
        scroll->SetPlayerData(playerIndex, rows[playerIndex], false);
        Step();
    }
    void OursFrame(long frame) {
        // As a drag would move it: the list rebinds the rows that take new entries, the pinned row follows.
        scroll->JumpTo(ItemForFrame(frame), Board::Alignment::Upper);
        Step();
    }

    // Every row built and bound once, under a content as tall as the league.
    void OpenReference() {
        const auto started = std::chrono::steady_clock::now();
        platform::GameObject& root = _scene.CreateObject("reference", area);
        platform::RectTransform::Of(root).SetAnchors({0, 0}, {1, 1});
        platform::GameObject& viewport = _scene.CreateObject("viewport", &root);
        platform::RectTransform& viewRect = platform::RectTransform::Of(viewport);
        viewRect.SetAnchors({0, 0}, {1, 1});
        viewport.AddComponent<platform::Image>();
        viewport.AddComponent<platform::RectMask>();
        platform::GameObject& content = _scene.CreateObject("content", &viewport);
        platform::RectTransform& contentRect = platform::RectTransform::Of(content);
        contentRect.SetAnchors({0, 1}, {1, 1});
        contentRect.SetPivot({0.5f, 1});
        contentRect.SetSizeDelta({0, CellSize * static_cast<float>(Count())});
        reference = &root.AddComponent<platform::ScrollView>();
        reference->SetViewport(&viewRect);
        reference->SetContent(&contentRect);
        reference->SetInertia(false);
        for (int i = 0; i < Count(); ++i) {
            platform::GameObject* row = _ui.Instantiate("ui/pvp/leaderboard_cell", content, &container);
            row->GetComponent<Board::UILeaderboardsScrollRectCell>()->UpdateContent(rows[static_cast<std::size_t>(i)]);
            platform::RectTransform::Of(*row).PlaceOnAxis(platform::RectAxis::Vertical, CellSize * i, CellSize);
        }
        pinned = _ui.Instantiate("ui/pvp/leaderboard_player_cell", root, &container)
                     ->GetComponent<Board::UIPlayerLeaderboardsScrollRectCell>();
        pinned->SetData(rows[playerIndex], false, _tweens);
        layout.cellSize = CellSize;
        layout.viewport = ListHeight;
        layout.count = Count();
        _ui.UpdateLayout();
        Step();
        buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    void ReferenceFrame(long frame) {
        const float position = static_cast<float>(ItemForFrame(frame));
        reference->SetNormalizedPosition({0.0f, 1.0f - position * CellSize / layout.ScrollRange()});
        pinned->SetCurrentPosition(layout.ClampPinned(layout.RowPosition(playerIndex, position)), ListHeight);
        Step();
    }

    platform::di::ObjectContext _objects;
    platform::di::Container container;
    std::vector<PvpLeaderboardItemData> rows;
    int playerIndex = 0;
    platform::GameObject* area = nullptr;
    Board::UILeaderboardsScrollView* scroll = nullptr;
    platform::ScrollView* reference = nullptr;
    Board::UIPlayerLeaderboardsScrollRectCell* pinned = nullptr;
    Board::LeaderboardListLayout layout;
    double buildSeconds = 0.0;
};

template <class Frame>
void RunFrames(benchmark::State& state, Frame&& frame, int warmUp) {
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

template <int Count>
void BM_PvpLeaderboardReference(benchmark::State& state) {
    PvpLeaderboardBench bench(Count);
    bench.OpenReference();
    RunFrames(state, [&](long frame) { bench.ReferenceFrame(frame); }, 5);
    state.counters["rows"] = static_cast<double>(bench.Count());
    state.counters["build_s"] = bench.buildSeconds;
}
BENCHMARK_TEMPLATE(BM_PvpLeaderboardReference, 10'000)
    ->Name("Pvp/LeaderboardSweep/10000/reference")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10);

template <int Count>
void BM_PvpLeaderboardOurs(benchmark::State& state) {
    PvpLeaderboardBench bench(Count);
    bench.OpenOurs();
    RunFrames(state, [&](long frame) { bench.OursFrame(frame); }, 120);
    state.counters["rows"] = static_cast<double>(bench.scroll->List()->RowCount());
}
BENCHMARK_TEMPLATE(BM_PvpLeaderboardOurs, 10'000)
    ->Name("Pvp/LeaderboardSweep/10000/ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PvpLeaderboardOurs, 100'000)
    ->Name("Pvp/LeaderboardSweep/100000/ours")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
