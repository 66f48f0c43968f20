// Refreshing the rewards of a 20-set album screen: the album's rewards row and one rewards row per
// set (three rewards each, the middle one the grand prize), set again with the same album as the
// screen does each time it starts showing, one frame each (layout and drawing included).
// "reference" is what one writes without a pool: each row's old items destroyed and new ones
// instantiated from the shipped item template, icons looked up again. "ours" is UIAlbumRewardsWidget
// over its RewardsFactory pools. Both report heap allocations per refresh after one refresh (the
// first makes the items), the rows' and the frame's apart: ours allocates nothing for the rows on
// the second refresh.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "albums/ui/widgets/AlbumsWidgetsInstaller.h"
#include "albums/ui/widgets/UIAlbumRewardItem.h"
#include "albums/ui/widgets/UIAlbumRewardsWidget.h"
#include "battle/rewards/BaseRewardData.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/InventoryRig.h"
#include "support/HeadlessUi.h"
#include "support/HeapAllocations.h"

namespace {

namespace UI = brevok::App::Albums::UI;

class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

constexpr int Sets = 20;

struct AlbumsScreenBench : testing_support::HeadlessUi {
    AlbumsScreenBench() : HeadlessUi("albums") {
        platform::Log::SetQuiet(true);
        if (auto asset = _assets.Load("configs/rewards_icons")) {
            iconsConfig.Load(asset->Json(), "configs/rewards_icons");
        }
        UI::AlbumsWidgetsInstaller::RegisterComponents(_registry, _injectors);
        brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        platform::di::Container& c = inventory.economy.Container();
        objects.scene = &_scene;
        objects.assets = &_assets;
        objects.injectors = &_injectors;
        c.SetObjectContext(&objects);
        c.BindInstance(icons);
        c.BindInstance(_ui);
        c.Bind<platform::di::Container>().FromInstance(c);
        inventory.Start();
        entities = &c.Resolve<project::Rewards::RewardsEntitiesProvider>();
        for (int set = 0; set <= Sets; ++set) {
            project::Rewards::RewardDataList list;
            for (int r = 0; r < 3; ++r) {
                list.push_back(std::make_shared<project::Rewards::CurrencyRewardData>(
                    r == 1 ? "Hard" : "Soft", 10 * (set + 1) + r));
            }
            rewards.push_back(std::move(list));
            rows.push_back(Make<UI::UIAlbumRewardsWidget>("ui/albums/rewards_row"));
            referenceRows.push_back(
                _ui.Instantiate("ui/albums/rewards_row", _canvas.GetGameObject(), &c)->Find("grid"));
        }
        referenceItems.resize(rows.size());
    }
    ~AlbumsScreenBench() { platform::DestroyImmediate(_canvas.GetGameObject()); }

    template <class T>
    T* Make(std::string_view key) {
        platform::GameObject* made =
            _ui.Instantiate(key, _canvas.GetGameObject(), &inventory.economy.Container());
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }

    void OursRefresh() {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->SetData(rewards[i], false);
        }
    }
    void Step() { _stepper.Loop().Step(1.0 / 60.0); }

    void ReferenceRefresh() {
        for (std::size_t i = 0; i < referenceRows.size(); ++i) {
            for (platform::GameObject* item : referenceItems[i]) {
                platform::DestroyImmediate(*item);
            }
            referenceItems[i].clear();
            const std::vector<project::Rewards::RewardEntityData> parsed = entities->ParseRewards(rewards[i]);
            const int count = static_cast<int>(parsed.size());
            for (int r = 0; r < count; ++r) {
                platform::GameObject* item = _ui.Instantiate("ui/albums/reward_item", *referenceRows[i],
                                                             &inventory.economy.Container());
                item->GetComponent<UI::UIAlbumRewardItem>()->SetData(
                    parsed[static_cast<std::size_t>(r)], UI::UIAlbumRewardsWidget::IsGrandPrize(r, count),
                    icons.GetRewardIconSprite(parsed[static_cast<std::size_t>(r)]));
                referenceItems[i].push_back(item);
            }
        }
    }

    skins_testing::CommitTrackingStore store;
    skins_testing::InventoryRig inventory{store};
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsConfig iconsConfig;
    project::Rewards::RewardsIconsProvider icons{iconsConfig, skinIcons};
    platform::di::ObjectContext objects;
    project::Rewards::RewardsEntitiesProvider* entities = nullptr;
    std::vector<project::Rewards::RewardDataList> rewards;
    std::vector<UI::UIAlbumRewardsWidget*> rows;
    std::vector<platform::GameObject*> referenceRows;
    std::vector<std::vector<platform::GameObject*>> referenceItems;
};

// One refresh of every row per iteration, then one frame. "allocations" counts the rows' refresh,
// "frameAllocations" the frame that lays out and draws it; both per refresh, after the first.
template <class Refresh>
void RunRefreshes(benchmark::State& state, AlbumsScreenBench& bench, Refresh&& refresh) {
    refresh();
    bench.Step();
    std::size_t rowsAllocations = 0;
    std::size_t frameAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench_support::HeapAllocations();
        refresh();
        const std::size_t between = bench_support::HeapAllocations();
        bench.Step();
        rowsAllocations += between - before;
        frameAllocations += bench_support::HeapAllocations() - between;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(rowsAllocations), benchmark::Counter::kAvgIterations);
    state.counters["frameAllocations"] =
        benchmark::Counter(static_cast<double>(frameAllocations), benchmark::Counter::kAvgIterations);
    if (!bench_support::HeapAllocationsCounted()) {
        state.SkipWithError("heap allocations are not counted in this build");
    }
}

void BM_AlbumsScreenRefreshReference(benchmark::State& state) {
    AlbumsScreenBench bench;
    RunRefreshes(state, bench, [&] { bench.ReferenceRefresh(); });
}
BENCHMARK(BM_AlbumsScreenRefreshReference)
    ->Name("Albums/ScreenRewardsRefresh/20/reference")
    ->Unit(benchmark::kMicrosecond);

void BM_AlbumsScreenRefreshOurs(benchmark::State& state) {
    AlbumsScreenBench bench;
    RunRefreshes(state, bench, [&] { bench.OursRefresh(); });
}
BENCHMARK(BM_AlbumsScreenRefreshOurs)
    ->Name("Albums/ScreenRewardsRefresh/20/ours")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
