// Re-laying the wheel's eight sectors on a day change: two day layouts (the same sectors in another
// order) alternate, each re-lay filling every sector with its rewards' entries under the shipped
// reward-entry template. "reference" is what one writes without a pool: the sector's old entries
// destroyed and new ones instantiated from the template. "ours" is UILuckyWheelItemsWidget over
// UILuckyWheelRewardsSpawner: entries go back to the pool and come out again. Each re-lay is one
// frame (the layout and the drawing of the new entries included). Both report heap
// allocations per re-lay after a warm-up of twenty re-lays (the pool then holds enough, and each
// entry has shown each icon once).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/ui/LuckyWheelSectorRewards.h"
#include "daily/lucky_wheel/ui/LuckyWheelUiComponents.h"
#include "daily/lucky_wheel/ui/UILuckyWheelItemsWidget.h"
#include "daily/lucky_wheel/ui/UILuckyWheelRewardsSpawner.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessUi.h"
#include "support/HeapAllocations.h"

namespace {

namespace LuckyWheel = brevok::App::LuckyWheel;

// Every reward in the two day layouts is a currency, so the icons provider only needs this to be
// constructed and no skin icon has to be found.
class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// Drives the wheel template, the day layouts and the reference's entry lists together, so they
// always agree on the number of sectors.
constexpr int Sectors = 8;

struct LuckyWheelBench : testing_support::HeadlessUi {
    // The widget types are registered before the template naming them is instantiated, and the
    // container is started before it injects the wheel's components. The wheel's JSON is put
    // together here so that the number of sectors follows the constant.
    LuckyWheelBench() : HeadlessUi("lucky_wheel") {
        platform::Log::SetQuiet(true);
        // If the icon configuration cannot be loaded, the benchmark still runs, with the
        // configuration left as constructed.
        if (auto asset = _assets.Load("configs/rewards_icons")) {
            iconsConfig.Load(asset->Json(), "configs/rewards_icons");
        }
        LuckyWheel::UI::RegisterLuckyWheelUiComponents(_registry, _injectors);
        objects.scene = &_scene;
        objects.assets = &_assets;
        objects.injectors = &_injectors;
        container.SetObjectContext(&objects);
        container.BindInstance(spawner);
        container.BindInstance(icons);
        container.BindInstance(_tweens);
        container.BindInstance(_ui);
        container.Start();
        std::string items;
        std::string paths;
        for (int i = 0; i < Sectors; ++i) {
            const std::string name = "item" + std::to_string(i);
            // Each sector is an object named item0, item1 and so on, with a child named rewards
            // that its widget refers to by path. ReferenceRelay looks up the same path, so the
            // names must change in both places. The comma goes before each sector but the first,
            // which keeps the array valid JSON.
            items +=
                std::string(i == 0 ? "" : ",") + R"({"name": ")" + name +
                R"(", "components": [{"type": "RectTransform"}, {"type": "UILuckyWheelItemWidget", "fields": {
                         "rewardItemWidgetTemplate": "ui/lucky_wheel/reward_item", "rewardsContainer": ")" +
                name +
                R"(/rewards"}}], "children": [{"name": "rewards", "components": [{"type": "RectTransform"}]}]})";
            // The same names, quoted, become the list through which the parent widget finds its
            // sectors, in order.
            paths += std::string(i == 0 ? "" : ",") + "\"" + name + "\"";
        }
        wheelTemplate =
            platform::Template::Parse(R"({"name": "wheel", "components": [{"type": "RectTransform"},
            {"type": "UILuckyWheelItemsWidget", "fields": {"wheelItemWidgets": [)" +
                                          paths + R"(]}}],
            "children": [)" + items + "]}",
                                      "bench/lucky_wheel");
        platform::Templates templates(_registry);
        // The callback injects the wheel's components from the container as the template is
        // instantiated. The Templates object is only needed for this call, while the wheel stays
        // in the scene.
        wheel = templates.Instantiate(
            *wheelTemplate, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, container); });
        widget = wheel->GetComponent<LuckyWheel::UI::UILuckyWheelItemsWidget>();
        // Two days: the same sectors (one to three rewards each), the second day in reverse order.
        for (int i = 0; i < Sectors; ++i) {
            LuckyWheel::LuckyWheelSectorRewards sector;
            // Sector i gets i % 3 + 1 rewards: sector 0 has Soft 10, sector 1 has Soft 20 and Hard
            // 21, sector 2 has Soft 30, Hard 31 and Hard 32. Over eight sectors that makes 15
            // entries.
            for (int r = 0; r <= i % 3; ++r) {
                sector.Rewards.push_back({project::Rewards::ERewardType::CURRENCY, r == 0 ? "Soft" : "Hard",
                                          10 * (i + 1) + r, nullptr});
            }
            days[0].push_back(sector);
        }
        // Reversing keeps the total at 15 entries, so both days need equally many, but sector 0
        // now shows sector 7's two rewards instead of its own one. Some sectors therefore grow and
        // others shrink on each change.
        days[1].assign(days[0].rbegin(), days[0].rend());
    }
    // The canvas belongs to the base class, which is destroyed after this struct's members.
    // Destroying the wheel here keeps its widgets from outliving the spawner and the container
    // they were injected from.
    ~LuckyWheelBench() { platform::DestroyImmediate(_canvas.GetGameObject()); }

    // Even indexes show the first day and odd ones the second, so consecutive calls always change
    // the layout. The step completes the frame, so the layout and drawing count towards the
    // re-lay.
    void OursRelay(long index) {
        widget->OnRewardsSet(days[static_cast<std::size_t>(index % 2)]);
        _stepper.Loop().Step(1.0 / 60.0);
    }

    // Fills the same wheel without going through its widget, so OnRewardsSet must not be mixed
    // into the same run: its entries would share the containers with these and would not be
    // tracked here.
    void ReferenceRelay(long index) {
        const auto& day = days[static_cast<std::size_t>(index % 2)];
        for (int i = 0; i < Sectors; ++i) {
            platform::GameObject* rewards = wheel->Find("item" + std::to_string(i) + "/rewards");
            auto& entries = referenceEntries[static_cast<std::size_t>(i)];
            for (platform::GameObject* entry : entries) {
                // The old entries are destroyed at once, not at the end of the frame, so the
                // layout in the step below sees only the new ones.
                platform::DestroyImmediate(*entry);
            }
            // Clearing drops the now dangling pointers but keeps the vector's capacity, so after
            // the warm-up the list itself adds no allocations to the count.
            entries.clear();
            for (const auto& reward : day[static_cast<std::size_t>(i)].Rewards) {
                platform::GameObject* entry =
                    _ui.Instantiate("ui/lucky_wheel/reward_item", *rewards, &container);
                entry->GetComponent<LuckyWheel::UI::UILuckyWheelRewardItemWidget>()->SetData(
                    reward, icons.GetRewardIconSprite(reward.RewardType, reward.RewardId));
                entries.push_back(entry);
            }
        }
        // The same frame step as in OursRelay, so the two results differ only in how the entries
        // are obtained.
        _stepper.Loop().Step(1.0 / 60.0);
    }

    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsConfig iconsConfig;
    // Built from the two members above it, so it has to stay declared after them; the spawner
    // likewise has to follow the container.
    project::Rewards::RewardsIconsProvider icons{iconsConfig, skinIcons};
    platform::di::ObjectContext objects;
    platform::di::Container container;
    LuckyWheel::UI::UILuckyWheelRewardsSpawner spawner{_ui, container};
    std::shared_ptr<const platform::Template> wheelTemplate;
    platform::GameObject* wheel = nullptr;
    LuckyWheel::UI::UILuckyWheelItemsWidget* widget = nullptr;
    std::array<std::vector<LuckyWheel::LuckyWheelSectorRewards>, 2> days;
    // Filled only by ReferenceRelay. The scene owns the entries, and these pointers serve to
    // destroy them on the next re-lay.
    std::array<std::vector<platform::GameObject*>, Sectors> referenceEntries;
};

template <class Relay>
void RunRelays(benchmark::State& state, Relay&& relay) {
    // Counted across calls, so the layouts go on alternating. Starting again from zero in a call
    // of one step would show the first day every time and no longer measure a change. The 20
    // warm-up re-lays show each day ten times.
    long index = 0;
    bench_support::CountSteadyAllocations(
        state,
        [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                relay(index++);
            }
        },
        20, 1);
}

// Each benchmark builds its own wheel, so neither starts with entries left over from the other.
void BM_LuckyWheelRelayReference(benchmark::State& state) {
    LuckyWheelBench bench;
    RunRelays(state, [&](long index) { bench.ReferenceRelay(index); });
}
BENCHMARK(BM_LuckyWheelRelayReference)
    ->Name("LuckyWheel/RelayOnDayChange/8/reference")
    ->Unit(benchmark::kMicrosecond);

void BM_LuckyWheelRelayOurs(benchmark::State& state) {
    LuckyWheelBench bench;
    RunRelays(state, [&](long index) { bench.OursRelay(index); });
}
BENCHMARK(BM_LuckyWheelRelayOurs)->Name("LuckyWheel/RelayOnDayChange/8/ours")->Unit(benchmark::kMicrosecond);

}  // namespace
