// The booster reveal's frame with 100 cards (two boosters of 50 rows: Soft and fragments of common
// skins), the cards made once before the frames are measured, in a 1020x1160 scroll view as on the
// opening screen: each frame advances the reveal (the pause before the next card, the scroll to
// the card, the cards' show animations and count-ups), lays out and draws. "reference" is what one
// writes with the platform's usual tools: the same cards under a fixed-column GridLayoutGroup with
// a ContentSizeFitter, each card revealed by a Delay routine and scrolled to with the scroll
// extensions' animated routine started per card; "ours" is UIBoosterCardCollectionView over
// UIBoosterCardsLayoutGroup, one reveal routine whose waits and scrolls advance in place. Both
// play one whole reveal first, so the frame's draw buffers have grown to all cards in view, then
// reveal the same cards again and report heap allocations per frame after a warm-up of 60 frames;
// a frame is one iteration, and the iterations stay inside the 25 s reveal.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/components/UIScrollRectExtensions.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/CurrencyConfig.h"
#include "economy/rewards/RewardsAssetInstaller.h"
#include "economy/rewards/ui/IRewardFxPlayer.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/rewards/ui/RewardsUiInstaller.h"
#include "economy/support/AnalyticsRecorder.h"
#include "economy/support/FakeLevelProvider.h"
#include "abilities/bonuses/BonusesAssetInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "skins/SkinsAssetInstaller.h"
#include "skins/boosters/BoosterCardInfo.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterGenerator.h"
#include "skins/boosters/BoosterPlacementsConfig.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/BoosterStylesConfig.h"
#include "skins/boosters/BoostersAssetInstaller.h"
#include "skins/boosters/BoostersConfigsAssetInstaller.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"
#include "skins/boosters/screen/BoosterCardFactory.h"
#include "skins/boosters/screen/BoosterScreenComponents.h"
#include "skins/boosters/screen/UIBoosterCard.h"
#include "skins/boosters/screen/UIBoosterCardCollectionView.h"
#include "skins/boosters/screen/UIBoosterCardsLayoutGroup.h"
#include "skins/inventory/InventoryInstaller.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/manager/SkinsManagerInstaller.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "skins/support/GameEconomyRig.h"
#include "skins/support/InventoryRig.h"
#include "support/FrameStepper.h"
#include "support/HeapAllocations.h"

namespace {

using namespace platform;
namespace Boosters = brevok::Boosters;

// Two benchmarks reveal the same kind of cards in the same surroundings and time single frames of
// it. RevealBench builds those surroundings: a frame loop with drawing attached, the bound
// services with test doubles at their edges, and a canvas on which MakeCards places the scroll
// view with each variant's own components. Each benchmark makes its cards, plays one whole reveal
// through PlayWholeReveal, starts a second and hands it to RunFrames, where the measuring happens.
// Time moves only through RevealBench::Frame, so a reveal's length can be counted in frames.
constexpr int RowsPerBooster = 50;
constexpr int BoosterCount = 2;
constexpr float TimeBetweenCards = 0.25f;
constexpr int WarmUpFrames = 60;
// 100 cards a quarter of a second apart: 1,500 frames; the measured ones end well before.
constexpr int MeasuredFrames = 1200;

// Swallows the reward effects, so neither variant's frame pays for them.
class NoFx final : public project::Rewards::IRewardFxPlayer {
public:
    void PlayCurrency(glm::vec2, std::string_view, int) override {}
    void PlaySprite(glm::vec2, std::string_view, int) override {}
};

class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// Registered in RevealBench under the name "UIInventoryRewardButton", so a template that names
// that component gets this one, which ignores all calls.
class SilentRewardButton final : public brevok::Inventory::IInventoryRewardButton {
public:
    void ChangeState(bool) override {}
    void SetItemData(std::string, std::string) override {}
};

// Both ends of the row range are 50, so the number of cards is not left to chance: two boosters
// give 100. Bind and both benchmarks each build their own copy from here, which keeps the bound
// booster and the opened ones alike.
Boosters::BoosterConfig BenchBooster() {
    using project::Rewards::ERewardType;
    return Boosters::BoosterConfig(
        "bench_booster", false, "bench",
        Boosters::BoosterDropsData(
            {RowsPerBooster, RowsPerBooster},
            {Boosters::BoosterDropRewardData(ERewardType::CURRENCY, "Soft", {10, 90}, 1, 0),
             Boosters::BoosterDropRewardData(ERewardType::SKIN_FRAGMENTS, "COMMON", {1, 5}, 1, 0)}));
}

// The economy, skins, inventory and boosters bound as the game binds them over a small skin set, a
// canvas with the reveal's scroll view, and the shipped card templates.
struct RevealBench {
    RevealBench() {
        Log::SetQuiet(true);
        draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        // Ties drawing to the loop, so that one Step in Frame covers the update and the drawing
        // together.
        draw.Attach(stepper.Loop(), renderer);
        // All component types have to be registered before MakeCards runs, because its templates
        // name their components as text and are instantiated through this registry.
        RegisterUiComponents(registry, injectors);
        brevok::Inventory::RegisterInventoryUiComponents(registry, injectors);
        project::Rewards::RegisterRewardsUiComponents(registry, injectors);
        Boosters::RegisterBoosterScreenComponents(registry, injectors);
        registry.Register<SilentRewardButton>("UIInventoryRewardButton");
        // The context holds plain pointers to members of this struct. They are filled in before
        // the container receives the context and before Bind starts the container.
        objects.scene = &scene;
        objects.assets = &assets;
        objects.injectors = &injectors;
        container.SetObjectContext(&objects);
        Bind();
        // MakeCards uses this canvas as the parent of the scroll view, so it can be called only
        // once the constructor has finished.
        canvas = &ui.CreateCanvas(scene, "Canvas");
    }
    ~RevealBench() {
        // The scene and its components go first, while the services they were given still exist;
        // the container is disposed of after them. The scene reference must not be used from here
        // on.
        scenes.reset();
        container.Dispose();
    }

    void Bind() {
        auto& c = container;
        c.Bind<ISettingsStore>().FromInstance(store);
        c.Bind<Clock>().FromInstance(stepper.Clock());
        c.Bind<FrameLoop>().FromInstance(stepper.Loop());
        c.BindInstance(assets);
        c.BindInstance(tweens);
        // From here on, the doubles held in the economy and inventory members take the place of
        // services outside the reveal. They are bound as instances, so they have to outlive the
        // container.
        c.Bind<brevok::Gameplays::ILevelProvider>().FromInstance(economy.level);
        c.Bind<project::Rewards::ILevelRewardCalculator>().FromInstance(economy.rates);
        c.Bind<project::Rewards::ISkipitProvider>().FromInstance(economy.skipits);
        c.Bind<brevok::Skins::ISupplyCurrencyProvider>().FromInstance(economy.supply);
        c.Bind<brevok::Skins::IBotSkinsUpgradesConfig>().FromInstance(economy.bots);
        c.Bind<project::Rewards::IStickerPackQueue>().FromInstance(economy.stickers);
        c.Bind<project::Rewards::IRewardsViewController>().FromInstance(economy.rewardsView);
        c.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(economy.dateTime);
        analytics.Bind(c);
        brevok::Bonuses::BonusesAssetInstaller(brevok::Bonuses::BonusConfigs{}, {}).InstallBindings(c);
        // "Soft" is the only currency defined, and it is the one the bench booster's currency rows
        // pay out.
        Quenby::Currencies::CurrenciesAssetInstaller(
            Quenby::Currencies::CurrenciesConfigs::Load(
                nlohmann::ordered_json::parse(R"({"currencies": [{"type": "Soft", "default_amount": 100}]})"),
                "bench"))
            .InstallBindings(c);
        project::Rewards::RewardsAssetInstaller().InstallBindings(c);
        // The default set names "scout_0", which is not in this text: the loop below adds it. The
        // collection must therefore be loaded only after that loop.
        nlohmann::ordered_json skins = nlohmann::ordered_json::parse(R"({
          "skin_by_default": ["blue", "hut", "scout_0", "classic", "chief"],
          "skins": [
            {"id": "hut", "type": "Building", "has_card": true, "unlock_rule": "ALWAYS"},
            {"id": "blue", "type": "Color", "unlock_rule": "ALWAYS"},
            {"id": "classic", "type": "Style", "unlock_rule": "ALWAYS"},
            {"id": "chief", "type": "Leader", "has_card": true, "unlock_rule": "ALWAYS"}]})");
        for (int i = 0; i < 12; ++i) {
            // Each item of this list is a pair that starts with a string, so the JSON library
            // makes an object of it and not an array. The loop adds twelve fighters, "scout_0" to
            // "scout_11".
            skins["skins"].push_back({{"id", "scout_" + std::to_string(i)},
                                      {"type", "Fighter"},
                                      {"has_card", true},
                                      {"unlock_rule", "ALWAYS"},
                                      {"upgrades_max_level", 5}});
        }
        brevok::Skins::SkinsContent content;
        content.Collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(skins, "bench");
        brevok::Skins::SkinsAssetInstaller(std::move(content)).InstallBindings(c);
        brevok::Skins::SkinsManagerInstaller({"hut", "blue"}).InstallBindings(c);
        c.BindInstance<brevok::Skins::IPaletteConfig>(inventory.palettes);
        c.BindInstance<brevok::Skins::IBotsSkinsDataProvider>(inventory.bots);
        Dravik::Vibrations::VibrationsAssetInstaller({}, {}).InstallBindings(c);
        c.BindInstance<Dravik::Vibrations::IVibrationsWrapper>(inventory.haptics);
        c.BindInstance<brevok::MiniShop::IMiniShopPopupController>(inventory.miniShop);
        c.BindInstance<brevok::Inventory::IInventoryMiniShopPopups>(inventory.miniShopPopups);
        c.BindInstance<brevok::Inventory::IInventoryRewardedAds>(inventory.ads);
        c.BindInstance<brevok::Inventory::IInventorySkipits>(inventory.skipits);
        brevok::Inventory::InventoryInstaller().InstallBindings(c);
        Boosters::BoostersConfigsAssetInstaller(Boosters::BoosterConfigCollection({BenchBooster()}, std::nullopt),
                                                Boosters::BoosterPlacementsConfig())
            .InstallBindings(c);
        Boosters::BoosterSettings settings;
        settings._uiSkinBoosterCard = "ui/boosters/skin_card";
        settings._uiCurrencyBoosterCard = "ui/boosters/currency_card";
        // Both intervals are the same, so the pace does not depend on which cards the generator
        // draws: 100 cards take 100 * 0.25 = 25 s. The reference waits the same time between its
        // cards.
        settings._timeBetweenCardsShows = TimeBetweenCards;
        settings._timeBetweenSpecialCardsShows = TimeBetweenCards;
        settings._delayBeforeCardsShown = 0.1f;
        settings._delayBeforeAutoScroll = 0.1f;
        settings._delayBeforeStarCardCounter = 0.1f;
        settings._boosterCardCounterDuration = 0.2f;
        settings._isNewBadgeEnabled = true;
        Boosters::BoostersAssetInstaller(settings, Boosters::BoosterStylesConfig({}, {}), 11).InstallBindings(c);
        c.BindInstance<project::Rewards::IRewardFxPlayer>(fx);
        c.BindInstance<project::Rewards::ISkinRewardIcons>(skinIcons);
        c.BindInstance(icons);
        c.Bind<project::Rewards::RewardsIconsProvider>().AsSingle();
        c.BindInterfacesAndSelfTo<Boosters::BoosterCardFactory>().AsSingle().NonLazy();
        // Start comes after the last binding, and the skins collection is resolved for the bots'
        // double only after that.
        c.Start();
        inventory.bots.Attach(c.Resolve<Quenby::SkinSystem::SkinsConfigsCollection>());
    }

    // The scroll view of the cards ("cards", its content "cards/content") with the variant's parts.
    GameObject& MakeCards(const std::string& cardsComponents, const std::string& contentComponents) {
        // The two arguments are pasted in behind the last entry of each component list, so each
        // must be empty or begin with a comma. The content is anchored to the view's top edge over
        // its full width and starts with no height: the variant's own layout components have to
        // give it one, or there is nothing to scroll.
        const std::string text = R"({"name": "cards", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [1020, 1160]}}, {"type": "RectMask"},
            {"type": "CanvasGroup"}, {"type": "BoosterAnimatorSpeedController"},
            {"type": "ScrollView", "fields": {"content": "content", "inertia": false}})" +
                                 cardsComponents + R"(], "children": [{"name": "content", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
             "sizeDelta": [0, 0]}})" + contentComponents + "]}]}";
        auto parsed = Template::Parse(text, "bench");
        GameObject* cards = Templates(registry).Instantiate(*parsed, scene, &canvas->GetGameObject());
        // Kept for the reference variant, which scrolls the view itself; it is null until
        // MakeCards has run.
        scroll = cards->GetComponent<ScrollView>();
        return *cards;
    }

    void Frame() { stepper.Loop().Step(1.0 / 60.0); }

    // Must stay the first member: the tweens, assets, UI, scenes and container below are all built
    // from its loop. Members are destroyed in reverse, so the loop also outlives them.
    testing_support::FrameStepper stepper;
    InputSystem input;
    DrawQueue draw;
    // The same size as the camera's screen set in the constructor.
    NullRenderer renderer{{1080, 1920}};
    SortingLayers layers;
    TextureCache textures;
    TextSystem text;
    TweenManager tweens{stepper.Loop()};
    ComponentRegistry registry;
    di::ComponentInjectors injectors;
    Assets assets{stepper.Loop(), registry, Assets::DefaultRoot(), "manifest.json"};
    UiSystem ui{UiServices{stepper.Loop(), input, draw, layers, text, textures, tweens, &assets}};
    std::unique_ptr<SceneManager> scenes = std::make_unique<SceneManager>(stepper.Loop());
    // A reference into the scene manager on the line above, so the two must keep this order.
    Scene& scene = scenes->CreateScene("bench");
    di::ObjectContext objects;
    InMemorySettingsStore store;
    economy_testing::AnalyticsRecorder analytics;
    struct {
        economy_testing::FakeLevelProvider level;
        skins_testing::FixedRates rates;
        skins_testing::SwitchableSkipits skipits;
        skins_testing::NoSupply supply;
        skins_testing::FixedBotLevels bots;
        skins_testing::RecordingStickers stickers;
        skins_testing::RecordingRewardsView rewardsView;
        skins_testing::ManualDateTime dateTime;
    } economy;
    struct {
        skins_testing::FakePalettes palettes;
        skins_testing::FakeBotsSkins bots;
        skins_testing::RecordingHaptics haptics;
        skins_testing::FakeMiniShop miniShop;
        skins_testing::FakeMiniShopPopups miniShopPopups;
        skins_testing::FakeInventoryAds ads;
        skins_testing::FakeInventorySkipits skipits;
    } inventory;
    NoFx fx;
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsConfig icons;
    // Declared after everything bound into it, and so destroyed before it.
    di::Container container{&stepper.Loop()};
    Canvas* canvas = nullptr;
    ScrollView* scroll = nullptr;
};

// Frames of one whole reveal with some to spare.
constexpr int WholeRevealFrames =
    static_cast<int>(RowsPerBooster * BoosterCount * TimeBetweenCards * 60.0f) + 180;

// Runs a fixed number of frames and does not ask whether the reveal has ended. The count is 100 *
// 0.25 * 60 + 180 = 1,680. The spare frames cover waits that end a little late: even at 16 frames
// a card instead of 15, the reveal would take 1,600. Callers rely on the first reveal being over
// before they start the second.
void PlayWholeReveal(RevealBench& bench) {
    for (int i = 0; i < WholeRevealFrames; ++i) {
        bench.Frame();
    }
}

void RunFrames(benchmark::State& state, RevealBench& bench) {
    // The last two arguments are the warm-up frames and the frames per iteration. Warm-up and
    // measured frames add up to 60 + 1,200 = 1,260, below the 1,500 of the reveal, so cards are
    // still being shown in the last measured frame.
    bench_support::CountSteadyAllocations(
        state,
        [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                bench.Frame();
            }
        },
        WarmUpFrames, 1);
}

// The usual reveal: a Delay routine between cards and an animated scroll routine per card.
class ReferenceReveal final : public Component {
public:
    // The list is taken by value, so the caller keeps its own for the second reveal and the card
    // count. A running routine walks over _cards across its waits; calling this again before it
    // has finished would replace the list under it. PlayWholeReveal between the two calls prevents
    // that.
    void Reveal(std::vector<Boosters::UIBoosterCard*> cards, ScrollView& scroll) {
        _cards = std::move(cards);
        _scroll = &scroll;
        StartRoutine(RevealRoutine());
    }

private:
    // Runs as a coroutine and loops over a member, not a local of Reveal, because Reveal has long
    // returned when later cards are shown.
    Routine RevealRoutine() {
        const Clock& clock = GetScene().Manager().Loop().GetClock();
        for (Boosters::UIBoosterCard* card : _cards) {
            // The result is not awaited: the card's animation runs on by itself while the loop
            // goes on to the scroll and the pause.
            card->ShowAsync();
            // A new routine for each card, running beside this one. It lasts as long as the pause
            // below, so one card's scroll is due to end when the next card's begins.
            StartRoutine(app::UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(
                clock, *_scroll, RectTransform::Of(card->GetGameObject()), TimeBetweenCards));
            co_await Delay(TimeBetweenCards);
        }
    }

    std::vector<Boosters::UIBoosterCard*> _cards;
    ScrollView* _scroll = nullptr;
};

void BM_BoosterRevealReference(benchmark::State& state) {
    RevealBench bench;
    // Three columns of 280 with gaps of 30 are 3 * 280 + 2 * 30 = 900 wide and fit the view's
    // 1020. 100 cards make 34 rows, or 34 * 420 + 33 * 30 = 15,270 in height against a view of
    // 1160, so the reveal has to scroll nearly all the way through. The fitter gives the content
    // that height.
    GameObject& cardsObject = bench.MakeCards(
        "", R"(, {"type": "GridLayoutGroup", "fields": {"cellSize": [280, 420], "spacing": [30, 30],
            "constraint": "fixed-columns", "constraintCount": 3, "childAlignment": "upper-center"}},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "preferred"}})");
    GameObject& content = *cardsObject.Find("content");
    auto& generator = bench.container.Resolve<Boosters::BoosterGenerator>();
    auto& factory = bench.container.Resolve<Boosters::BoosterCardFactory>();
    auto& speed = *cardsObject.GetComponent<Boosters::BoosterAnimatorSpeedController>();
    std::vector<std::unique_ptr<Boosters::BoosterCardInfo>> infos;
    // The outcome is kept and checked after the run together with the number of cards, so an
    // opening that failed or came out short is reported as an error and not as a quick time.
    const bool granted = generator.GrantOpening(BenchBooster(), BoosterCount, false, infos);
    std::vector<Boosters::UIBoosterCard*> cards;
    for (const auto& info : infos) {
        // The cards are made under the content once, before any frame runs; both reveals use these
        // same objects.
        cards.push_back(factory.Create(content, *info, speed));
    }
    auto& reveal = content.AddComponent<ReferenceReveal>();
    reveal.Reveal(cards, *bench.scroll);
    PlayWholeReveal(bench);
    // The first reveal has ended, so the list may be replaced. This starts the reveal that is
    // measured.
    reveal.Reveal(cards, *bench.scroll);
    RunFrames(state, bench);
    state.counters["cards"] = static_cast<double>(cards.size());
    if (!granted || cards.size() != RowsPerBooster * BoosterCount) {
        state.SkipWithError("the bench booster did not give 100 cards");
    }
}
// The fixed iteration count matters: left to choose its own, the harness could run past the end of
// the reveal and average in frames where nothing is shown. Both variants use the same count, so
// their figures cover the same stretch.
BENCHMARK(BM_BoosterRevealReference)
    ->Name("Boosters/RevealFrame/100/reference")
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_BoosterRevealOurs(benchmark::State& state) {
    RevealBench bench;
    // A "." in these fields points to the object that carries the view, where the scroll view, the
    // canvas group and the speed controller already sit; "content" is its child. Columns and
    // spacing are the same as in the reference.
    GameObject& cardsObject = bench.MakeCards(
        R"(, {"type": "UIBoosterCardCollectionView", "fields": {"cardsParent": "content",
            "boosterAnimatorSpeedController": ".", "scrollRect": ".", "scrollInputCanvasGroup": "."}})",
        R"(, {"type": "UIBoosterCardsLayoutGroup", "fields": {"columnCount": 3, "spacing": [30, 30],
            "childAlignment": 1}})");
    auto& view = *cardsObject.GetComponent<Boosters::UIBoosterCardCollectionView>();
    // The view was created from a template and is given its services here, before the first Show
    // needs them.
    bench.container.Inject(view);
    bool granted = view.Show(BenchBooster(), BoosterCount, false, {}, {});
    PlayWholeReveal(bench);
    // The first opening is closed before the second starts, so Cards() holds one opening's 100
    // cards at the check below and not two. If the first Show failed, the second is skipped and
    // the run ends as an error.
    view.Hide();
    // The second opening takes its cards from the pool.
    granted = granted && view.Show(BenchBooster(), BoosterCount, false, {}, {});
    RunFrames(state, bench);
    state.counters["cards"] = static_cast<double>(view.Cards().size());
    if (!granted || view.Cards().size() != RowsPerBooster * BoosterCount) {
        state.SkipWithError("the bench booster did not give 100 cards");
    }
}
BENCHMARK(BM_BoosterRevealOurs)
    ->Name("Boosters/RevealFrame/100/ours")
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
