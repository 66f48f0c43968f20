// The leader ability HUD on a headless UI over one battle's container: the battle's own state,
// forces and level factory, the real skill system, leader ability service and timers, fakes for the owners'
// skins, colours, active bots and elapsed time, the vibrations on a recording haptics back end, and the
// analytics facade with one recording back end. The shipped HUD templates are made under a battle
// screen view that starts hidden, as in the game. Owners get a speed-up ability with no activation
// delay unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/AbilityVisualData.h"
#include "abilities/leader/IActiveBotOwners.h"
#include "abilities/leader/ILeaderAbilityBehaviour.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/ui/AbilitiesUiComponents.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "abilities/skills/SkillSystem.h"
#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/gameplay/GameplaySoundsController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "menu/tutorials/view/TutorialsViewAssetInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/ObjectContext.h"
#include "platform/haptics/IHapticsDevice.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/events/AbilitiesAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/vibrations/VibrationsController.h"

namespace abilities_hud_testing {

using app::PlayerType;
using brevok::Abilities::AbilityVisualData;
using brevok::Abilities::LeaderIncreaseSpeedSkillConfig;

// Size of every array kept per owner. The owner values used here must stay below it.
constexpr std::size_t Owners = 9;

// Turns the enum value straight into an index with no range check.
inline std::size_t Slot(PlayerType owner) {
    return static_cast<std::size_t>(owner);
}

// Skins are built from Leaders on every query, so a change made by a test shows in the next query
// without any notification.
class FakeSkins final : public brevok::Skills::ISkillsSkinsSource {
public:
    [[nodiscard]] bool ContainsSkinsForPlayer(PlayerType) const override { return true; }
    [[nodiscard]] brevok::Skills::OwnerSkinsSkills GetSkinsDataByPlayer(PlayerType owner) override {
        brevok::Skills::OwnerSkinsSkills skins;
        // The remaining skills keep their defaults, which leaves the leader ability as the one
        // thing an owner brings.
        skins.LeaderAbility = Leaders[Slot(owner)];
        return skins;
    }
    std::array<brevok::Skills::LeaderAbilitySkin, Owners> Leaders{};
};

// Takes effect for every owner the skill system applied it to (all of them here).
class FakeBehaviour final : public brevok::Abilities::ILeaderAbilityBehaviour {
public:
    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderSpeedup; }
    bool TryApply(const brevok::Skills::ISkillConfig&, PlayerType, int) override { return true; }
    bool TryRemove(const brevok::Skills::ISkillConfig&, PlayerType) override { return true; }
    // Answers yes with level 0 whatever TryApply was given, so a test need not track which owners
    // were applied.
    [[nodiscard]] bool IsAppliedTo(PlayerType, int& level) const override {
        level = 0;
        return true;
    }
    [[nodiscard]] std::vector<brevok::Skills::DebugSkillInfo> GetDebugSkillInfo(PlayerType) const override {
        return {};
    }
    void Clear() override {}
    // Records the owner and succeeds without changing the battle. What follows an activation on
    // the HUD therefore comes from the service and its timers, not from an effect.
    bool TryActivate(PlayerType owner, platform::CancellationToken) override {
        Activated.push_back(owner);
        return true;
    }
    std::vector<PlayerType> Activated;
};

class FakeBots final : public brevok::Abilities::IActiveBotOwners {
public:
    // Replaces the caller's list instead of adding to it, so entries from an earlier query do not
    // pile up.
    void GetActiveBotOwners(std::vector<PlayerType>& owners) const override { owners = Bots; }
    std::vector<PlayerType> Bots;
};

// The elapsed time does not advance with the frames. It stays at 42 until a test assigns another
// value.
class FakeLevelDuration final : public brevok::Gameplays::ILevelDuration {
public:
    [[nodiscard]] int LevelDuration() const override { return Seconds; }
    int Seconds = 42;
};

class FakeOwnerColours final : public brevok::Gameplays::ISkinsManager {
public:
    FakeOwnerColours() {
        // Gives each owner a different red so that colours can be told apart: slot 1 has 20, slot
        // 8 has 160. All nine values fit in a byte.
        for (std::size_t slot = 0; slot < Owners; ++slot) {
            _models[slot].ColorPalette.Base.Color =
                platform::Color{static_cast<std::uint8_t>(20 * slot), 40, 200, 255};
        }
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const brevok::Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(
        PlayerType owner) override {
        return _models[Slot(owner)];
    }

private:
    std::array<brevok::Gameplays::PlayerColorSkinModel, Owners> _models{};
};

// Claims support for haptics and keeps the played ids in order. Continuous effects are accepted
// but leave no record.
class RecordingHaptics final : public Dravik::Vibrations::IVibrationsWrapper {
public:
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool IsHapticsSupported() const override { return true; }
    void Haptic(Dravik::Vibrations::EVibrationId id) override { Played.push_back(id); }
    void Continuous(float, float, float) override {}
    void StopContinuous() override {}
    std::vector<Dravik::Vibrations::EVibrationId> Played;
};

using Parameters = std::map<std::string, std::string>;

// Both TrackEvent overloads append to Sent in call order and report success, so a test can read
// the events as one sequence.
class RecordingAnalytics final : public Dravik::Analytics::IAnalyticsWrapper {
public:
    [[nodiscard]] Dravik::Analytics::EAnalytic Analytic() const override {
        return Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS;
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool TrackEvent(std::string_view eventName) override {
        // An event without data still gets an entry, with an empty parameter map.
        Sent.emplace_back(std::string(eventName), Parameters{});
        return true;
    }
    bool TrackEvent(std::string_view eventName, Dravik::Analytics::AnalyticsEventsView eventsData) override {
        Dravik::Analytics::AnalyticsParameters data;
        // Flattens the nested event data into name and value pairs before they are stored.
        Dravik::Analytics::AnalyticsEventsExtensions::GetData(eventsData, data);
        Parameters parameters;
        for (const auto& entry : data) {
            // Values are kept as text so that numbers and strings can be compared alike. If a name
            // occurs twice, the later value replaces the earlier one.
            parameters[entry.name] = Dravik::Analytics::ToText(entry.value);
        }
        Sent.emplace_back(std::string(eventName), parameters);
        return true;
    }
    // Revenue calls are not recorded, so Sent holds nothing but tracked events.
    void TrackAdvRevenue(const Dravik::Analytics::AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const Dravik::Analytics::IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}
    std::vector<std::pair<std::string, Parameters>> Sent;
};

class AbilitiesHudFixture : public ::testing::Test {
protected:
    // GiveAbility writes these two values into every config. Tests should derive their waiting
    // times from them instead of repeating the numbers.
    static constexpr float Cooldown = 10.0f;
    static constexpr float Duration = 4.0f;

    // Sets up everything that must exist before the container starts: UI components, bindings and
    // a default ability per owner. The container itself is started later, in MakeScreen, so a
    // derived fixture can still add to this.
    AbilitiesHudFixture() {
        _draw.Attach(Loop(), _renderer);
        _input.Attach(Loop());
        // Templates name their components by type, so the types have to be registered before any
        // template is instantiated.
        platform::RegisterUiComponents(_registry, _injectors);
        brevok::Abilities::UI::RegisterAbilitiesUiComponents(_registry, _injectors);
        // The ability button carries a tutorial button.
        Dravik::Tutorials::RegisterTutorialViewComponents(_registry, _injectors);
        _ui.GetLocalization().LoadFolder(_assets.Root() / "localization");

        platform::di::Container& container = _battle.Container();
        // The context holds pointers to fixture members, and the container holds a pointer to the
        // context. All of them must stay alive until the container is disposed.
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        container.SetObjectContext(&_objects);
        container.BindInstance<brevok::Skills::ISkillsSkinsSource>(Skins);
        container.BindInstance<brevok::Abilities::IActiveBotOwners>(Bots);
        container.BindInstance<brevok::Gameplays::ILevelDuration>(Elapsed);
        container.BindInstance<brevok::Gameplays::ISkinsManager>(Colours);
        // The same object is bound under both interfaces, so whichever one a service asks for, it
        // reaches the one fake whose Activated list the tests read.
        container.BindInstance<brevok::Abilities::ILeaderAbilityBehaviour>(Behaviour);
        container.BindInstance<brevok::Skills::ISkillBehaviour>(Behaviour);
        container.BindInterfacesAndSelfTo<brevok::Skills::SkillSystem>().AsSingle().NonLazy();
        container.BindInstance(_vibrations);
        container.BindInstance(_abilitiesAnalytics);
        container.BindInterfacesAndSelfTo<brevok::Abilities::AbilityCooldownTimer>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<brevok::Abilities::AbilityDurationTimer>().AsSingle().NonLazy();
        container.Bind<brevok::Abilities::AbilitiesSoundsPlayer>().AsSingle();
        container.BindInterfacesAndSelfTo<brevok::Abilities::LeaderAbilityService>().AsSingle().NonLazy();
        // Every slot gets an ability with no preload, including owners that a test does not put on
        // the level. A test may replace one before StartBattle.
        for (std::size_t slot = 0; slot < Owners; ++slot) {
            GiveAbility(static_cast<PlayerType>(slot), 0.0f);
        }
        Bots.Bots = {PlayerType::Second, PlayerType::Third, PlayerType::Fourth, PlayerType::Fifth};
    }

    // The screen and its HUD go before the services they were given.
    ~AbilitiesHudFixture() override {
        platform::DestroyImmediate(_canvas.GetGameObject());
        // The controller was loaded with *_level, so it has to let go of the level before the
        // level is destroyed.
        _battle.LevelController.Unload();
        _level.reset();
        // _battle is declared first and so destroyed last, after the fakes and services its
        // container refers to. Disposing here ends their use while they still exist.
        _battle.Container().Dispose();
    }

    // Also called by member initialisers further down, which works because _battle is declared
    // above them.
    platform::FrameLoop& Loop() { return _battle.Test().Stepper().Loop(); }
    // Uses the same 1/60 s step as Seconds, so frame counts and times agree: 60 frames cover one
    // second.
    void Frame(int count = 1) { _battle.Step(count, 1.0 / 60.0); }
    void Seconds(double seconds) { _battle.Test().StepSeconds(seconds, 1.0 / 60.0); }

    // A leader skin with a speed-up ability: cooldown 10 s, duration 4 s, the given preload.
    void GiveAbility(PlayerType owner, float preload, bool hasCard = true) {
        // The slot owns the config and the skin holds a raw pointer to it. Giving an ability again
        // destroys the old config, which is why the pointer is renewed below.
        auto& config = _configs[Slot(owner)];
        // The preload decides how the battle begins. With 0 the owner waits the full 10 s, and
        // with 1 the ability is ready as soon as the first cooldown is started.
        config = std::make_unique<LeaderIncreaseSpeedSkillConfig>(
            std::vector<brevok::Abilities::AbilityData>{{0, 0.5f, Duration, Cooldown, preload}}, 0.0f, 0.0f);
        brevok::Skills::LeaderAbilitySkin& leader = Skins.Leaders[Slot(owner)];
        leader.SkinId = "leader_" + std::to_string(Slot(owner));
        leader.HasCard = hasCard;
        leader.Ability = config.get();
        // All owners share one visual, so images do not tell them apart. The skin id, the slot's
        // config and the owner colour do.
        leader.Visual = &_visual;
        leader.FrameColor = platform::Color{200, 120, 20, 255};
    }

    // Clears just the skin's pointers. The config stays alive in its slot, so a pointer taken from
    // the skin earlier remains valid, and the skin id and card flag are kept.
    void TakeAbility(PlayerType owner) {
        Skins.Leaders[Slot(owner)].Ability = nullptr;
        Skins.Leaders[Slot(owner)].Visual = nullptr;
    }

    // Starts the container and makes the battle screen with the HUD templates, hidden.
    void MakeScreen() {
        // Comes before the templates, whose widgets are injected from this container.
        _battle.Start();
        // Anchors from 0 to 1 with a zero size delta stretch the screen over the whole canvas.
        // Starting hidden lets a test run the battle for a while before the HUD appears.
        auto source = platform::Template::Parse(R"({"name": "BattleScreen", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "View", "fields": {"startHidden": true}}]})",
                                                "test");
        _screen = _templates.Instantiate(*source, _scene, &_canvas.GetGameObject());
        // A fatal check returns from this function and not from the test that called it. Called
        // from SetUp, a failure here also keeps the test body from running.
        ASSERT_NE(_screen, nullptr);
        ASSERT_NE(_ui.Instantiate("ui/battle/ability_button", *_screen, &_battle.Container()), nullptr);
        ASSERT_NE(_ui.Instantiate("ui/battle/enemy_abilities", *_screen, &_battle.Container()), nullptr);
    }

    // Needs MakeScreen first, which sets _screen.
    platform::View& Screen() { return *_screen->GetComponent<platform::View>(); }
    // Kept apart from MakeScreen so that a test chooses the moment, for example halfway through a
    // cooldown.
    void ShowScreen() { Screen().Show(true); }

    // One building per owner given (a fixed population, no production); loads the stage and starts
    // the battle, which starts every owner's first cooldown.
    void StartBattle(const std::vector<std::pair<PlayerType, int>>& buildings) {
        // The steps depend on each other: the stage is selected, its buildings get their owners,
        // the level is loaded and started, and the start signal goes out last.
        brevok::Gameplays::LevelTemplate level;
        level.Name = "hud";
        auto& stage = level.Stages.emplace_back();
        float x = 0.0f;
        for (const auto& [owner, population] : buildings) {
            auto& entry = stage.Buildings.emplace_back();
            entry.Settings.Position = {x, 0.0f};
            // Buildings stand in a row 3 units apart, at 0, 3, 6 and so on, so no two overlap in
            // position.
            x += 3.0f;
            entry.Settings.StartOwner = owner;
            entry.Settings.PopulationStats.IsOverride = true;
            entry.Settings.PopulationStats.Override = {0.0f, population, 100};
            // Marks the player's buildings as player spawn points. Other entries keep the default
            // spawn type.
            if (owner == PlayerType::Player) {
                entry.Spawn = brevok::Gameplays::SpawnPoint::ESpawnType::Player;
            }
        }
        // Lets the controller release an earlier level before the assignment below destroys it, so
        // a test may start a second battle.
        _battle.LevelController.Unload();
        _level = _battle.Resolve<brevok::Gameplays::LevelTemplateFactory>().Instantiate(level);
        int stageIndex = 0;
        // Selects the stage before CurrentBuildings is read, as that list belongs to the current
        // stage.
        _level->ChangeCurrentStage(stageIndex, 0);
        auto list = _level->CurrentBuildings();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Pairs buildings with the argument by index, which relies on the stage keeping the
            // order in which they were added.
            list[i]->SetStartOwner(buildings[i].first);
        }
        _battle.LevelController.Load(*_level);
        _level->StartCurrentStage();
        // Raised when the level is loaded and running, so listeners find the buildings and their
        // owners in place.
        _battle.Resolve<brevok::Gameplays::EventUIDispatcher>().RaiseStreamSignal(
            brevok::Gameplays::Signals::UI::Started);
    }

    // The index follows the order given to StartBattle and is not checked. A later StartBattle
    // replaces the level, so references from before it must not be kept.
    brevok::Gameplays::Building& BuildingAt(int index) {
        return *_level->CurrentBuildings()[static_cast<std::size_t>(index)];
    }

    brevok::Abilities::LeaderAbilityService& Service() {
        return _battle.Resolve<brevok::Abilities::LeaderAbilityService>();
    }

    // Paths start at the battle screen, and a single dot stands for the screen itself, where
    // templates can be attached.
    platform::GameObject* Node(const std::string& path) {
        return path == "." ? _screen : _screen->Find(path);
    }
    platform::UiSystem& UiSystem() { return _ui; }
    // Looks up a component by type under a path from the screen. The result belongs to the screen
    // and goes with it, so it must not be deleted or kept past the fixture.
    template <class T>
    T* Part(const std::string& path) {
        return platform::FindPart<T>(*_screen, path);
    }

    // Has to stay the first member. The clock loop and the store that later members are built from
    // come from it, and as the first it is destroyed after all of them.
    battle_testing::BattleTestContext _battle;
    FakeSkins Skins;
    FakeBehaviour Behaviour;
    FakeBots Bots;
    FakeLevelDuration Elapsed;
    FakeOwnerColours Colours;
    RecordingHaptics Haptics;
    RecordingAnalytics Analytics;

private:
    // Held by pointer so that a config keeps its address for as long as a skin points at it.
    std::array<std::unique_ptr<LeaderIncreaseSpeedSkillConfig>, Owners> _configs{};
    // Placeholders: any shipped images do.
    AbilityVisualData _visual{"images/ui/star.png", "images/ui/coin.png", "Abilities/Speedup/Description",
                              "images/ui/play.png", "Menu/Level"};
    Dravik::Vibrations::VibrationsData _vibrationsData{_battle.Test().Store(), true};
    Dravik::Vibrations::VibrationsConfig _vibrationsConfig;
    // Takes the address of Haptics, which is declared earlier and therefore outlives the
    // controller.
    Dravik::Vibrations::VibrationsController _vibrations{_vibrationsData, _vibrationsConfig, &Haptics,
                                                         nullptr};
    platform::Clock _analyticsClock;
    // Must precede the dispatcher and the facade, which are both built from this list. Analytics
    // is its single entry, so all events end up there.
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> _wrappers{&Analytics};
    Dravik::Analytics::CommonEventsDataController _common;
    Dravik::Analytics::IapRevenueDispatcher _dispatcher{_wrappers, {}, _analyticsClock};
    Dravik::Analytics::Analytic _analytic{_wrappers, _common, _dispatcher};
    Dravik::Analytics::AbilitiesAnalytics _abilitiesAnalytics{_analytic};

    platform::InputSystem _input;
    // Gives the UI a portrait surface of 1080 by 1920 to lay out on, without drawing anything.
    platform::NullRenderer _renderer{{1080, 1920}};
    platform::DrawQueue _draw;
    platform::SortingLayers _layers;
    platform::TextureCache _textures;
    platform::TextSystem _text;
    platform::TweenManager _tweens{Loop()};
    // Declared before the assets and templates, which take it by reference. The constructor body
    // fills it afterwards.
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::Assets _assets{Loop(), _registry, platform::Assets::DefaultRoot()};
    // Built from the members above, so input, drawing, text, textures, tweens and assets must all
    // be declared before it.
    platform::UiSystem _ui{
        platform::UiServices{Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    platform::SceneManager _scenes{Loop()};
    // The scene and canvas are references to objects made by _scenes and _ui, so these lines
    // cannot move above either of them.
    platform::Scene& _scene = _scenes.CreateScene("ui");
    platform::Canvas& _canvas = _ui.CreateCanvas(_scene, "Canvas");
    platform::Templates _templates{_registry};
    platform::di::ObjectContext _objects;
    // Not owned here: the screen hangs under the canvas and is destroyed with it. Null until
    // MakeScreen has run.
    platform::GameObject* _screen = nullptr;
    // Reset by the destructor after the unload, not left to the order of the members.
    std::unique_ptr<brevok::Gameplays::LevelInfo> _level;
};

}  // namespace abilities_hud_testing
