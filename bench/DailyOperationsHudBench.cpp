// The domination rows' refresh on every capture. A battle of 8 owners on 16 buildings under
// domination records the snapshots of 100 captures, each handing a building to another owner, so
// counts, order and the dominator keep changing; each iteration refreshes the rows with those 100
// snapshots in turn. Ours: the HUD's rows from the shipped templates as the game runs them (rows
// reused, unchanged rows skipped, the owner list from the pool, the re-sort animated). The reference
// is the plain refresh one would write instead, on rows of the same template: a new owner list per
// capture, sorted, and every row written and placed. Both count the allocations per iteration after
// warm-up: ours must make none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "daily/operations/battle_ui/DailyOperationsHudRig.h"
#include "daily/operations/domination_hud/UIDominationObjectivePlayerProgressBarWidget.h"
#include "daily/operations/domination_hud/UIDominationObjectiveProgressWidget.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HeapAllocations.h"

namespace {

using app::PlayerType;
using daily_hud_testing::DailyOperationsHudRig;
using brevok::App::DailyOperations::UI::UIDominationObjectivePlayerProgressBarWidget;
using brevok::App::DailyOperations::UI::UIDominationObjectiveProgressWidget;
using brevok::Gameplays::CombatObjectives::DominationObjectiveSnapshot;

constexpr int CAPTURES = 100;
constexpr int BUILDINGS = 16;

const std::vector<PlayerType>& Owners() {
    static const std::vector<PlayerType> owners{PlayerType::Player, PlayerType::Second, PlayerType::Third,
                                                PlayerType::Fourth, PlayerType::Fifth,  PlayerType::Sixth,
                                                PlayerType::Seventh, PlayerType::Eighth};
    return owners;
}

// Two buildings per owner at the start.
std::vector<PlayerType> Stage() {
    std::vector<PlayerType> stage;
    for (int i = 0; i < BUILDINGS; ++i) {
        stage.push_back(Owners()[static_cast<std::size_t>(i) % Owners().size()]);
    }
    return stage;
}

// Captures that go round: building b goes to the owner after its current one.
class Captures {
public:
    explicit Captures(DailyOperationsHudRig& rig) : _rig(rig) {}
    void Run(int count) {
        for (int i = 0; i < count; ++i) {
            const int building = (_next * 5) % BUILDINGS;
            const PlayerType owner = Owners()[static_cast<std::size_t>(_next * 3 + 1) % Owners().size()];
            _rig.Capture(building, owner);
            ++_next;
        }
    }

private:
    DailyOperationsHudRig& _rig;
    int _next = 0;
};

// The snapshots the runtime publishes over CAPTURES captures of a battle started on the rig.
std::vector<DominationObjectiveSnapshot> RecordCaptures(DailyOperationsHudRig& rig) {
    std::vector<DominationObjectiveSnapshot> snapshots;
    const platform::SubscriptionId subscription = rig.Runtime().SnapshotChanged.Subscribe(
        [&snapshots](const DominationObjectiveSnapshot& snapshot) { snapshots.push_back(snapshot); });
    Captures(rig).Run(CAPTURES);
    rig.Runtime().SnapshotChanged.Unsubscribe(subscription);
    return snapshots;
}

void BM_DominationRowsPerCapture_Ours(benchmark::State& state) {
    DailyOperationsHudRig rig;
    platform::GameObject& hud = rig.Make("ui/battle/daily_operation_hud");
    rig.Play(Stage());
    auto& rows = *hud.Find("domination/rows")->GetComponent<UIDominationObjectiveProgressWidget>();
    const std::vector<DominationObjectiveSnapshot> snapshots = RecordCaptures(rig);
    std::size_t next = 0;
    const auto run = [&](int steps) {
        for (int i = 0; i < steps * CAPTURES; ++i) {
            rows.Refresh(snapshots[next++ % snapshots.size()], true);
        }
    };
    bench_support::CountSteadyAllocations(state, run, 2, 1);
    state.counters["captures"] = static_cast<double>(snapshots.size());
    state.counters["rows"] = rows.ItemCount();
}
BENCHMARK(BM_DominationRowsPerCapture_Ours)->Name("BM_DominationRowsPerCapture/ours")->Unit(benchmark::kMicrosecond);

// The plain refresh over rows made from the same template: its own list each time, every row
// written and placed.
class PlainRows {
public:
    explicit PlainRows(DailyOperationsHudRig& rig) {
        for (const PlayerType owner : Owners()) {
            auto* row = rig.Make("ui/battle/domination_player_progress")
                            .GetComponent<UIDominationObjectivePlayerProgressBarWidget>();
            row->Bind(owner, rig.Colours.GetColorDataByPlayer(owner).ColorPalette.Area.Color);
            _rows.push_back(row);
        }
    }
    void Refresh(const DominationObjectiveSnapshot& snapshot) {
        std::vector<UIDominationObjectivePlayerProgressBarWidget*> order(_rows.begin(), _rows.end());
        std::stable_sort(order.begin(), order.end(), [&snapshot](auto* a, auto* b) {
            const int countA = snapshot.GetTerritoryCount(a->Owner());
            const int countB = snapshot.GetTerritoryCount(b->Owner());
            return countA != countB ? countA > countB : a->Owner() < b->Owner();
        });
        for (std::size_t i = 0; i < order.size(); ++i) {
            platform::GameObject& row = order[i]->GetGameObject();
            const int captured = snapshot.GetTerritoryCount(order[i]->Owner());
            row.Find("progress")->GetComponent<platform::Text>()->SetText(
                fmt::format("{}/{}", captured, snapshot.RequiredTerritories));
            row.Find("bar")->GetComponent<platform::ProgressIndicator>()->SetValue(
                static_cast<float>(captured) / static_cast<float>(snapshot.RequiredTerritories));
            row.Find("leader")->SetActive(snapshot.HasDominator && snapshot.Dominator == order[i]->Owner());
            row.SetSiblingIndex(static_cast<int>(i));
            platform::RectTransform::Of(row).SetAnchoredPosition({0.0f, -62.0f * static_cast<float>(i)});
        }
    }

private:
    std::vector<UIDominationObjectivePlayerProgressBarWidget*> _rows;
};

void BM_DominationRowsPerCapture_Reference(benchmark::State& state) {
    DailyOperationsHudRig rig;
    PlainRows plain(rig);
    rig.Play(Stage());
    const std::vector<DominationObjectiveSnapshot> snapshots = RecordCaptures(rig);
    std::size_t next = 0;
    const auto run = [&](int steps) {
        for (int i = 0; i < steps * CAPTURES; ++i) {
            plain.Refresh(snapshots[next++ % snapshots.size()]);
        }
    };
    bench_support::CountSteadyAllocations(state, run, 2, 1);
    state.counters["captures"] = static_cast<double>(snapshots.size());
}
BENCHMARK(BM_DominationRowsPerCapture_Reference)
    ->Name("BM_DominationRowsPerCapture/reference")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
