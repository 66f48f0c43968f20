// One frame of a battle's kills as the quests see them: 300 fighters of a bot killed by the player,
// each handed to the enemy-kill behaviour as FighterKilled hands it, then the frame's end (the timers' tick
// and the quests' late commit). "ours" counts them into an active daily collection's enemy_kill quest (each
// kill one saved count); "reference" is the same frame with no quest to count them. The counters
// are the store commits per frame (at most one) and the kills counted per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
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
    [[nodiscard]] long Commits() const { return _store.commits; }

private:
    platform::Clock _clock;
    platform::FrameLoop _loop{_clock};
    platform::TaskScheduler _scheduler{_loop};
    CountingStore _store;
    FixedLocalClock _localClock;
    platform::di::Container _container;
    brevok::Quests::RequirementEnemyKillBehaviour* _behaviour = nullptr;
};

void Run(benchmark::State& state, bool withQuest) {
    KillsFrame frame(withQuest);
    const long commitsBefore = frame.Commits();
    for (auto _ : state) {
        frame.Run();
    }
    state.counters["commits_per_frame"] =
        static_cast<double>(frame.Commits() - commitsBefore) / static_cast<double>(state.iterations());
    state.counters["kills_per_frame"] = KillsPerFrame;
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
