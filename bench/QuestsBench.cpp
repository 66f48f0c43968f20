// One frame of a battle's kills as the quests see them: 300 fighters of a bot killed by the player,
// each handed to the enemy-kill behaviour as FighterKilled hands it, then the frame's end (the timers' tick
// and the quests' late phase). "ours" counts them into an active daily collection's enemy_kill quest (the
// behaviour holds the frame's kills and reports them once in the late phase, where the record is
// written and committed); "reference" is what one would write by hand for the same job: the same frame
// with no quest, the kills counted by a plain handler into an int and its record written and
// committed once at the frame's end. The counters are the store commits per frame (at most one) and
// the kills counted per frame.
//
// BM_QuestsBattleFrame_* put the same 300 kills into a whole battle frame (the battle's steps, the
// views and the draw queue into the null renderer, as BattleFrameBench plays them) of a 24-building
// grid battle that every side keeps sending in, against the same frame without the quest: the
// quests' share of a frame that has that many kills.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/GridLevel.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/InMemorySettingsStore.h"
#include "quests/game/requirements/GameRequirementBehaviours.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/config/QuestsConfigsAssetInstaller.h"
#include "quests/library/model/QuestsDataSaver.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsAssetInstaller.h"
#include "quests/library/timer/DailyQuestTimerConfig.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "support/FramedBattleWorld.h"

namespace {

constexpr int KillsPerFrame = 300;

// The in-memory store, counting its commits.
class CountingStore final : public platform::ISettingsStore {
public:
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override {
        return _store.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override {
        return _store.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _store.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _store.SetString(key, value); }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
    void DeleteAll() override { _store.DeleteAll(); }
    void Save() override { ++commits; }

    long commits = 0;

private:
    platform::InMemorySettingsStore _store;
};

class FixedLocalClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override {
        return app::DateTime::FromParts(2026, 3, 5, 10, 0, 0, 0, app::DateTimeKind::Local);
    }
};

// The hand-written counter: the kill rule, one int, and the record written once per frame.
class PlainKillCounter {
public:
    explicit PlainKillCounter(platform::ISettingsStore& store) : _store(store) {}

    // Out of line, as a handler reached through the kill event is.
    [[gnu::noinline]] void OnFighterKilled(app::PlayerType killedOwner, app::PlayerType killer) {
        if (killer == app::PlayerType::Player && killedOwner >= app::PlayerType::Second &&
            killedOwner <= app::PlayerType::Eighth) {
            ++_count;
        }
    }
    void EndFrame() {
        if (_count == _saved) {
            return;
        }
        _store.SetString("quest_data.kill.daily_quest.enemy_kill",
                         "{\"CurrentRepeatCount\":" + std::to_string(_count) + "}");
        _store.Save();
        _saved = _count;
    }

private:
    platform::ISettingsStore& _store;
    int _count = 0;
    int _saved = 0;
};

class KillsFrame {
public:
    explicit KillsFrame(bool withQuest) : _container(&_loop) {
        _scheduler.Install();
        std::vector<Dravik::Quests::QuestConfig> quests;
        if (withQuest) {
            quests.emplace_back(
                "kill", true, 1, 10, Dravik::Quests::QuestConfig::Targets{},
                Dravik::Quests::QuestConfig::Requirements{
                    std::make_shared<brevok::Quests::RequirementEnemyKillData>(1'000'000'000)},
                Dravik::Quests::QuestConfig::ClickBehaviours{}, Dravik::Quests::LocalizedStringReference{},
                Dravik::Quests::LocalizedStringReference{});
        }
        std::vector<Dravik::Quests::QuestsCollectionConfig> collections;
        collections.emplace_back("daily_quest",
                                 std::make_shared<Dravik::Quests::Timer::DailyQuestTimerConfig>("04:00:00"),
                                 Dravik::Quests::QuestAvailableLevelConfig(0), std::move(quests));
        _container.BindInstance(_loop);
        _container.BindInstance(_clock);
        _container.BindInstance(_scheduler);
        _container.BindInstance<platform::ISettingsStore>(_store);
        _container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(_localClock);
        _container.Bind<brevok::Gameplays::FighterEvents>().AsSingle();
        _container.BindInterfacesAndSelfTo<brevok::Quests::RequirementEnemyKillBehaviour>()
            .AsSingle()
            .NonLazy();
        Dravik::Quests::QuestsConfigsAssetInstaller(
            Dravik::Quests::QuestsCollectionConfigs(std::move(collections)))
            .InstallBindings(_container);
        Dravik::Quests::QuestsAssetInstaller().InstallBindings(_container);
        _container.Start();
        _container.Resolve<Dravik::Quests::QuestSystemsController>().Activate("daily_quest");
        _behaviour = &_container.Resolve<brevok::Quests::RequirementEnemyKillBehaviour>();
        _loop.Step(1.0 / 60.0);
    }
    ~KillsFrame() { _container.Dispose(); }
    KillsFrame(const KillsFrame&) = delete;
    KillsFrame& operator=(const KillsFrame&) = delete;

    void Run() {
        for (int i = 0; i < KillsPerFrame; ++i) {
            _behaviour->OnFighterKilled(app::PlayerType::Second, app::PlayerType::Player);
        }
        _loop.Step(1.0 / 60.0);
    }
    // The same frame with the kills counted by hand.
    void RunByHand() {
        // Owners the compiler cannot see, so that the rule is checked per kill as an event's would be.
        app::PlayerType killed = app::PlayerType::Second;
        app::PlayerType killer = app::PlayerType::Player;
        benchmark::DoNotOptimize(killed);
        benchmark::DoNotOptimize(killer);
        for (int i = 0; i < KillsPerFrame; ++i) {
            _plain.OnFighterKilled(killed, killer);
        }
        _loop.Step(1.0 / 60.0);
        _plain.EndFrame();
    }
    [[nodiscard]] long Commits() const { return _store.commits; }

private:
    platform::Clock _clock;
    platform::FrameLoop _loop{_clock};
    platform::TaskScheduler _scheduler{_loop};
    CountingStore _store;
    FixedLocalClock _localClock;
    platform::di::Container _container;
    brevok::Quests::RequirementEnemyKillBehaviour* _behaviour = nullptr;
    PlainKillCounter _plain{_store};
};

void Run(benchmark::State& state, bool withQuest) {
    KillsFrame frame(withQuest);
    const long commitsBefore = frame.Commits();
    for (auto _ : state) {
        if (withQuest) {
            frame.Run();
        } else {
            frame.RunByHand();
        }
    }
    state.counters["commits_per_frame"] =
        static_cast<double>(frame.Commits() - commitsBefore) / static_cast<double>(state.iterations());
    state.counters["kills_per_frame"] = KillsPerFrame;
}

// A grid battle in its world, with or without the daily enemy-kill quest bound beside it.
struct QuestsBattle {
    explicit QuestsBattle(bool withQuest) {
        world.Install(
            {std::make_shared<brevok::Gameplays::FightersAssetInstaller>()},
            [withQuest, this](platform::di::Container& container) {
                std::vector<Dravik::Quests::QuestConfig> quests;
                if (withQuest) {
                    quests.emplace_back(
                        "kill", true, 1, 10, Dravik::Quests::QuestConfig::Targets{},
                        Dravik::Quests::QuestConfig::Requirements{
                            std::make_shared<brevok::Quests::RequirementEnemyKillData>(1'000'000'000)},
                        Dravik::Quests::QuestConfig::ClickBehaviours{},
                        Dravik::Quests::LocalizedStringReference{},
                        Dravik::Quests::LocalizedStringReference{});
                }
                std::vector<Dravik::Quests::QuestsCollectionConfig> collections;
                collections.emplace_back(
                    "daily_quest", std::make_shared<Dravik::Quests::Timer::DailyQuestTimerConfig>("04:00:00"),
                    Dravik::Quests::QuestAvailableLevelConfig(0), std::move(quests));
                container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(localClock);
                container.BindInterfacesAndSelfTo<brevok::Quests::RequirementEnemyKillBehaviour>()
                    .AsSingle()
                    .NonLazy();
                Dravik::Quests::QuestsConfigsAssetInstaller(
                    Dravik::Quests::QuestsCollectionConfigs(std::move(collections)))
                    .InstallBindings(container);
                Dravik::Quests::QuestsAssetInstaller().InstallBindings(container);
            });
        auto& container = world.container;
        container.Resolve<Dravik::Quests::QuestSystemsController>().Activate("daily_quest");
        behaviour = &container.Resolve<brevok::Quests::RequirementEnemyKillBehaviour>();
        level = container.Resolve<brevok::Gameplays::LevelTemplateFactory>().Instantiate(
            battle_testing::GridLevel(24, 3));
        int stage = 0;
        level->ChangeCurrentStage(stage, 3);
        world.levels.Load(*level);
        level->StartCurrentStage();
        container.Resolve<brevok::Gameplays::EventUIDispatcher>().RaiseStreamSignal(
            brevok::Gameplays::Signals::UI::Started);
        commands = &container.Resolve<brevok::Gameplays::BattleCommands>();
        waves = &container.Resolve<brevok::Gameplays::FightersWaveSpawner>();
        // Two seconds of battle, so that fighters walk and fight.
        for (int frame = 0; frame < 120; ++frame) {
            Frame(0);
        }
    }
    ~QuestsBattle() {
        world.levels.Unload();
        level.reset();
        world.container.Dispose();
    }

    // Every side sends from its fullest building to the nearest building it does not own.
    void Command() {
        const auto buildings = level->CurrentBuildings();
        for (app::PlayerType side : {app::PlayerType::Player, app::PlayerType::Second, app::PlayerType::Third,
                                     app::PlayerType::Fourth}) {
            brevok::Gameplays::Building* source = nullptr;
            for (brevok::Gameplays::Building* building : buildings) {
                if (building->Owner() == side && !waves->IsSending(*building) &&
                    (!source || building->CurrentPopulation() > source->CurrentPopulation())) {
                    source = building;
                }
            }
            if (!source || source->CurrentPopulation() < 6) {
                continue;
            }
            brevok::Gameplays::Building* target = nullptr;
            float best = 0.0f;
            for (brevok::Gameplays::Building* building : buildings) {
                if (building->Owner() == side) {
                    continue;
                }
                const glm::vec2 offset = building->Position2D() - source->Position2D();
                const float distance = offset.x * offset.x + offset.y * offset.y;
                if (!target || distance < best) {
                    target = building;
                    best = distance;
                }
            }
            if (target) {
                commands->QueueSend(*source, *target, false);
            }
        }
    }

    void Frame(int kills) {
        if (++frames % 30 == 0) {
            Command();
        }
        for (int i = 0; i < kills; ++i) {
            behaviour->OnFighterKilled(app::PlayerType::Second, app::PlayerType::Player);
        }
        world.loop.Step(1.0 / 60.0);
    }

    FixedLocalClock localClock;
    bench_support::FramedBattleWorld world;
    std::unique_ptr<brevok::Gameplays::LevelInfo> level;
    brevok::Gameplays::BattleCommands* commands = nullptr;
    brevok::Gameplays::FightersWaveSpawner* waves = nullptr;
    brevok::Quests::RequirementEnemyKillBehaviour* behaviour = nullptr;
    int frames = 0;
};

void RunBattle(benchmark::State& state, bool withQuest) {
    QuestsBattle battle(withQuest);
    for (auto _ : state) {
        battle.Frame(KillsPerFrame);
    }
    state.counters["kills_per_frame"] = KillsPerFrame;
}

void BM_QuestsBattleFrame_reference(benchmark::State& state) {
    RunBattle(state, false);
}
void BM_QuestsBattleFrame_ours(benchmark::State& state) {
    RunBattle(state, true);
}

void BM_QuestsKillsFrame_reference(benchmark::State& state) {
    Run(state, false);
}
void BM_QuestsKillsFrame_ours(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

BENCHMARK(BM_QuestsKillsFrame_reference);
BENCHMARK(BM_QuestsKillsFrame_ours);
BENCHMARK(BM_QuestsBattleFrame_reference);
BENCHMARK(BM_QuestsBattleFrame_ours);
