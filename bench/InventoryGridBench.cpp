// The inventory grid's frame with 10,000 skin cards in five columns, scrolled one row per frame
// (down to the end, then back up), laid out and drawn. "reference" is a grid that makes a card for
// every skin once under a GridLayoutGroup (what one writes without recycling: every card is set up,
// placed and drawn, and each scroll lays the whole content out again); "ours" is
// UIGridInventoryItemsView, whose rows of cards are recycled as they scroll by. Both report heap
// allocations per frame after a warm-up of 60 frames.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrenciesFactory.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/support/AnalyticsRecorder.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "skins/SkinsAssetInstaller.h"
#include "skins/inventory/BaseUIInventoryItem.h"
#include "skins/inventory/InventoryInstaller.h"
#include "skins/inventory/InventoryItemsController.h"
#include "skins/inventory/InventoryItemsSpawner.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/inventory/ui/UIGridInventoryItemsView.h"
#include "skins/level_skins/IPaletteConfig.h"
#include "skins/manager/SkinsManagerInstaller.h"
#include "skins/support/InventoryRig.h"
#include "support/FrameStepper.h"
#include "support/HeapAllocations.h"

namespace {

using namespace platform;
namespace Inventory = brevok::Inventory;

// The skin count divides evenly by the column count, giving 2,000 full rows. With a remainder, the
// integer division behind RowCount would leave the last, partly filled row out of the scroll
// range.
constexpr int SkinCount = 10000;
constexpr int Columns = 5;
constexpr int RowCount = SkinCount / Columns;
constexpr float Cell = 200.0f;
// Eight rows of 200 units fill the view, so 40 cards cover it whenever the scroll rests on a row
// boundary. Keep this a whole multiple of Cell, because ScrollForFrame subtracts ViewHeight / Cell
// from the row count.
constexpr float ViewHeight = 1600.0f;

// A card drawn as a tinted tile.
class BenchCard final : public Inventory::BaseUIInventoryItem {
public:
    [[nodiscard]] const Inventory::SkinData& SkinData() const override { return _data; }
    void SetSkinData(const Inventory::SkinData& data) override { _data = data; }
    // Called once per card in the reference, before any frame runs. It stores the data first, so a
    // card without an Image still answers SkinData() correctly and merely goes untinted. The
    // current skin gets its own colour and the others take the palette's base colour.
    void Setup(const Inventory::SkinData& data, const brevok::Gameplays::ColorPalette& palette) override {
        _data = data;
        if (Image* image = GetGameObject().GetComponent<Image>()) {
            image->SetColor(data.IsCurrent ? Color{255, 215, 90, 255} : palette.Base.Color);
        }
    }

private:
    Inventory::SkinData _data;
};

// Gives the same palette for any style and skin, so a card's colour depends only on whether its
// skin is the current one.
class FixedPalettes final : public brevok::Skins::IPaletteConfig {
public:
    [[nodiscard]] brevok::Gameplays::ColorPalette GetPaletteByStyleAndSkin(std::string_view,
                                                                           std::string_view) override {
        brevok::Gameplays::ColorPalette palette;
        palette.Base.Color = Color{60, 90, 160, 255};
        return palette;
    }
};

// Reports supply as switched off and has no currency to hand out, so a caller must check
// IsEnabled() or the pointer before using it.
class NoSupply final : public brevok::Skins::ISupplyCurrencyProvider {
public:
    [[nodiscard]] bool IsEnabled() const override { return false; }
    [[nodiscard]] Quenby::Currencies::Currency* GetCurrency() const override { return nullptr; }
};

// Reports itself ready with level 0 and a neutral modifier of 1 for every skin type and rarity, so
// the inventory's bindings are complete without any bot upgrade data.
class NoBotLevels final : public brevok::Skins::IBotSkinsUpgradesConfig {
public:
    [[nodiscard]] bool IsReady() const override { return true; }
    [[nodiscard]] int GetUpgradeLevel(int, Quenby::SkinSystem::SkinType) const override { return 0; }
    [[nodiscard]] float GetRarityModifier(Quenby::SkinSystem::SkinType,
                                          brevok::Skins::ERarityType) const override {
        return 1.0f;
    }
};

// 10,000 fighter skins, the inventory bound over them as the game binds it, a 1080x1600 scroll view
// on a canvas and a card template "bench/card".
struct GridBench {
    // The order matters. The component types are registered before WriteAssets hands the registry
    // to Assets, and WriteAssets fills the object context before BindInventory starts the
    // container. The canvas and the scroll view come last and leave the content empty; each
    // benchmark then adds its own grid.
    GridBench() {
        Log::SetQuiet(true);
        draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        draw.Attach(stepper.Loop(), renderer);
        RegisterUiComponents(registry, injectors);
        Inventory::RegisterInventoryUiComponents(registry, injectors);
        // This name must match the component type written into card.json, or the template could
        // not name the card's component.
        registry.Register<BenchCard>("BenchCard");
        WriteAssets();
        BindInventory();
        Canvas& canvas = ui.CreateCanvas(scene, "Canvas");
        GameObject& viewport = scene.CreateObject("view", &canvas.GetGameObject());
        RectTransform& viewRect = RectTransform::Of(viewport);
        // Five columns of 200 units make the view 1,000 units wide and 1,600 high.
        viewRect.SetSizeDelta({Columns * Cell, ViewHeight});
        viewport.AddComponent<RectMask>();
        view = &viewport.AddComponent<ScrollView>();
        // Without inertia the content does not glide on after a move, so the row shown in a frame
        // is the one ScrollForFrame asked for.
        view->SetInertia(false);
        GameObject& content = scene.CreateObject("content", &viewport);
        RectTransform& contentRect = RectTransform::Of(content);
        // Anchored along the viewport's top edge with the pivot at the top centre, the content
        // takes the viewport's width and grows downwards. Its height starts at zero, so there is
        // nothing to scroll until a grid has sized it.
        contentRect.SetAnchors({0, 1}, {1, 1});
        contentRect.SetPivot({0.5f, 1});
        contentRect.SetSizeDelta({0, 0});
        view->SetContent(&contentRect);
    }
    // The scene's objects go first, while the container, the UI system and the assets they may
    // still use are alive. After the reset the scene reference and the view pointer dangle, so
    // nothing below may touch them. The temporary folder is removed last.
    ~GridBench() {
        scenes.reset();
        container.Dispose();
        std::filesystem::remove_all(root);
    }

    void WriteAssets() {
        // The process id keeps two runs at the same time out of each other's folder. Both
        // benchmarks in one process use the same path in turn, which works because each GridBench
        // deletes the folder when it ends.
        root = std::filesystem::temp_directory_path() / ("inventory_grid_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        // Both files are therefore complete on disk before Assets is given the folder.
        std::ofstream(root / "manifest.json")
            << R"({"assets": {"bench/card": {"path": "card.json", "type": "template"}}})";
        std::ofstream(root / "card.json") << R"({"name": "card", "components": [{"type": "RectTransform"},
            {"type": "Image", "fields": {"color": "#3C5AA0"}}, {"type": "BenchCard"}]})";
        assets = std::make_unique<Assets>(stepper.Loop(), registry, root);
        // The context holds plain pointers to this object's members and must not outlive them.
        objects.scene = &scene;
        objects.assets = assets.get();
        objects.injectors = &injectors;
        container.SetObjectContext(&objects);
    }

    // Builds the skin collection as JSON, binds everything the inventory needs and only then
    // starts the container. The fakes are members of GridBench, not locals, because the container
    // goes on using them after this function returns.
    void BindInventory() {
        nlohmann::ordered_json skins = nlohmann::ordered_json::array();
        for (int i = 0; i < SkinCount; ++i) {
            // Every third skin, from skin_0 on, is disabled: 3,334 of the 10,000, leaving 6,666
            // that are always unlocked. The default skin_1 falls in the second group, since 1 % 3
            // is not 0.
            skins.push_back({{"id", "skin_" + std::to_string(i)},
                             {"type", "Fighter"},
                             {"has_card", true},
                             {"unlock_rule", i % 3 == 0 ? "DISABLED" : "ALWAYS"}});
        }
        // The defaults name one skin for each of the five types. Only the fighter comes from the
        // loop above, so the other four are appended below, which makes 10,004 skins in all.
        nlohmann::ordered_json collection = {
            {"skin_by_default", {"skin_1", "hut", "blue", "classic", "chief"}}, {"skins", skins}};
        for (const char* extra : {R"({"id": "hut", "type": "Building", "unlock_rule": "ALWAYS"})",
                                  R"({"id": "blue", "type": "Color", "unlock_rule": "ALWAYS"})",
                                  R"({"id": "classic", "type": "Style", "unlock_rule": "ALWAYS"})",
                                  R"({"id": "chief", "type": "Leader", "unlock_rule": "ALWAYS"})"}) {
            collection["skins"].push_back(nlohmann::ordered_json::parse(extra));
        }
        analytics.Bind(container);
        container.Bind<ISettingsStore>().FromInstance(store);
        container.Bind<brevok::Gameplays::ILevelProvider>().FromInstance(level);
        container.Bind<brevok::Skins::ISupplyCurrencyProvider>().FromInstance(supply);
        container.Bind<brevok::Skins::IBotSkinsUpgradesConfig>().FromInstance(botLevels);
        Quenby::Currencies::CurrencyConfig soft;
        soft.Type = "Soft";
        soft.DefaultAmount = 500;
        container.Bind<Quenby::Currencies::CurrenciesConfigs>()
            .FromFactory([soft](di::Container&) {
                return std::make_unique<Quenby::Currencies::CurrenciesConfigs>(std::vector{soft});
            })
            .AsSingle();
        container.Bind<Quenby::Currencies::CurrenciesFactory>().AsSingle();
        container.Bind<Quenby::Currencies::CurrencyManager>().AsSingle();
        container.Bind<Quenby::Currencies::CurrenciesAnalyticsBridge>().AsSingle();
        brevok::Skins::SkinsContent content;
        content.Collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(collection, "bench");
        // The content is moved into the installer and must not be read after this line.
        brevok::Skins::SkinsAssetInstaller(std::move(content)).InstallBindings(container);
        brevok::Skins::SkinsManagerInstaller().InstallBindings(container);
        container.BindInstance<brevok::Skins::IPaletteConfig>(palettes);
        container.BindInstance<brevok::Skins::IBotsSkinsDataProvider>(bots);
        Dravik::Vibrations::VibrationsAssetInstaller({}, {}).InstallBindings(container);
        container.BindInstance<Dravik::Vibrations::IVibrationsWrapper>(haptics);
        container.BindInstance<brevok::MiniShop::IMiniShopPopupController>(miniShop);
        container.BindInstance<Inventory::IInventoryRewardedAds>(ads);
        container.BindInstance<Inventory::IInventorySkipits>(skipits);
        Inventory::InventoryInstaller().InstallBindings(container);
        // Set before Start, so that objects created while the container starts already find level
        // 15.
        level.level = 15;
        container.Start();
        // The fake needs the skin collection, which it can get only from the started container.
        // That is why it is bound above but attached here.
        bots.Attach(container.Resolve<Quenby::SkinSystem::SkinsConfigsCollection>());
    }

    // Scrolls to the frame's row: down one row a frame to the end, then back up.
    void ScrollForFrame(long frame) {
        // There are 2,000 - 8 = 1,992 scroll positions below the top, so a full trip down and back
        // takes 3,984 frames. Frame 1,992 shows the end, frame 1,993 gives 3,984 - 1,993 = 1,991,
        // one row back up, and frame 3,984 is at the top again.
        const long period = 2L * (RowCount - ViewHeight / Cell);
        long step = frame % period;
        const long rows = period / 2;
        if (step > rows) {
            step = period - step;
        }
        // A normalized position of 1 is the top and 0 the end. The content is 400,000 units high
        // and the view 1,600, so one step of 1 / 1,992 moves it by 398,400 / 1,992 = 200 units,
        // exactly one row.
        view->SetNormalizedPosition({0.0f, 1.0f - static_cast<float>(step) / static_cast<float>(rows)});
    }
    // The position is set before the loop steps, so the layout and drawing it causes fall within
    // the same frame and are counted there.
    void Frame(long frame) {
        ScrollForFrame(frame);
        stepper.Loop().Step(1.0 / 60.0);
    }

    // Declared first because the tweens, the UI, the scenes and the container are all built from
    // its loop. Members are destroyed in reverse order, so the loop also outlives them.
    testing_support::FrameStepper stepper;
    InputSystem input;
    DrawQueue draw;
    NullRenderer renderer{{1080, 1920}};
    SortingLayers layers;
    TextureCache textures;
    TextSystem text;
    TweenManager tweens{stepper.Loop()};
    UiSystem ui{UiServices{stepper.Loop(), input, draw, layers, text, textures, tweens, nullptr}};
    ComponentRegistry registry;
    di::ComponentInjectors injectors;
    std::filesystem::path root;
    std::unique_ptr<Assets> assets;
    // Held by pointer so that the destructor can release the scenes before it disposes the
    // container.
    std::unique_ptr<SceneManager> scenes = std::make_unique<SceneManager>(stepper.Loop());
    Scene& scene = scenes->CreateScene("bench");
    di::ObjectContext objects;
    economy_testing::AnalyticsRecorder analytics;
    InMemorySettingsStore store;
    economy_testing::FakeLevelProvider level;
    NoSupply supply;
    NoBotLevels botLevels;
    FixedPalettes palettes;
    skins_testing::FakeBotsSkins bots;
    skins_testing::RecordingHaptics haptics;
    skins_testing::FakeMiniShop miniShop;
    skins_testing::FakeInventoryAds ads;
    skins_testing::FakeInventorySkipits skipits;
    // Declared after the fakes and stores it binds, so it is destroyed before them.
    di::Container container{&stepper.Loop()};
    // Set by the constructor and owned by its game object in the scene, so it must not be deleted
    // here.
    ScrollView* view = nullptr;
};

void RunFrames(benchmark::State& state, GridBench& bench) {
    // The counter lives outside the lambda, so the scroll carries on from one call to the next.
    // The 60 warm-up frames use rows 0 to 59 and the measured frames follow from there instead of
    // jumping back to the top.
    long frame = 0;
    bench_support::CountSteadyAllocations(
        state,
        [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                bench.Frame(frame++);
            }
        },
        60, 1);
}

// All the cards are made before RunFrames, so creating them is not part of the measured frames.
// What remains in a frame is the scroll, the layout and the drawing of the full set.
void BM_InventoryGridReference(benchmark::State& state) {
    GridBench bench;
    auto& grid = bench.view->Content()->GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({Cell, Cell});
    grid.SetConstraint(GridConstraint::FixedColumnCount, Columns);
    // The fitter takes its height from the grid: 2,000 rows of 200 units make 400,000. Without it
    // the content would stay at zero height and the view would have no distance to scroll.
    bench.view->Content()->GetGameObject().AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained,
                                                                                    FitMode::PreferredSize);
    auto& controller = bench.container.Resolve<Inventory::InventoryItemsController>();
    auto& palettes = bench.container.Resolve<Inventory::SkinPaletteProvider>();
    // The same empty argument goes to ShowItems in the other benchmark, so both start from the
    // same request for skins.
    for (const Inventory::SkinData& data : controller.GetSkins({})) {
        GameObject* card =
            bench.assets->Instantiate("bench/card", bench.scene, &bench.view->Content()->GetGameObject());
        card->SetName(data.Skin->Id());
        // The component is used without a null check because card.json lists a BenchCard on every
        // card.
        card->GetComponent<BenchCard>()->Setup(data, palettes.GetColorPaletteFor(data.Skin));
    }
    RunFrames(state, bench);
}
BENCHMARK(BM_InventoryGridReference)
    ->Name("Inventory/GridFrame/10000/reference")
    ->Unit(benchmark::kMicrosecond);

// The grid sits on its own object under the view, beside the content. No column count is passed
// here, but the view's 1,000 units hold exactly five cells of 200, the number fixed in the
// reference.
void BM_InventoryGridOurs(benchmark::State& state) {
    GridBench bench;
    GameObject& host = bench.scene.CreateObject("grid", &bench.view->GetGameObject());
    auto& grid = host.AddComponent<Inventory::UIGridInventoryItemsView>();
    // The component was added directly and not made by Assets, so its dependencies have to be
    // injected by hand, and before ShowItems puts them to use.
    bench.container.Inject(grid);
    grid.SetScrollView(bench.view);
    grid.SetCellSize({Cell, Cell});
    grid.ShowItems({}, "bench/card");
    RunFrames(state, bench);
    // Both counters are read after the last frame. The first is the number of skins listed and the
    // second the number of cards bound to them at that moment, so the gap between the two shows
    // how much recycling saves.
    state.counters["skins"] = static_cast<double>(grid.Items().size());
    state.counters["cards"] = static_cast<double>(grid.BoundCardCount());
}
BENCHMARK(BM_InventoryGridOurs)->Name("Inventory/GridFrame/10000/ours")->Unit(benchmark::kMicrosecond);

}  // namespace
