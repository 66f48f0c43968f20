// The quest library with the trophy road in a container over a store that remembers what each
// commit held, so a test can "kill" the game at any commit and start again from it. Also small
// plug-ins: a coins reward with its granter, an unlock condition switched by the test, a GO action
// that counts kills, an analytics handler that records calls and a shown reward entity.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/InMemorySettingsStore.h"
#include "quests/library/analytics/IQuestsAnalyticsHandler.h"
#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/model/BaseQuestTargetData.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/targets/BaseQuestClickBehaviour.h"
#include "quests/library/targets/BaseQuestTargetProvider.h"
#include "quests/trophy_road/config/TrophyRoadConfig.h"
#include "quests/trophy_road/rewards/BaseTrophyRewardCollectBehaviour.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"
#include "support/FrameStepper.h"

namespace Dravik::Quests {
class QuestClickController;
class QuestsStateUpdater;
class TrophyRoadProvider;
namespace TrophyRoad {
class TrophyRoadPointsHandler;
class TrophyRoadPointsService;
class TrophyRoadRewardEntitiesContainer;
class TrophyRoadRewardWrapper;
}  // namespace TrophyRoad
}  // namespace Dravik::Quests

namespace quests_tests {

class TrophyRoadRig;

// The in-memory store plus a copy of what every Save committed.
class CommitTrackingStore final : public platform::ISettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override {
        return _live.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return _live.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override {
        return _live.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _live.HasKey(key); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    // Sets the values as committed ones (a store left by an earlier run).
    void Restore(const std::map<std::string, Value>& values);
    // The committed text of key; empty when it was never committed as text.
    [[nodiscard]] std::string CommittedString(const std::string& key) const;
    [[nodiscard]] int CommittedInt(const std::string& key, int defaultValue = 0) const;

    std::map<std::string, Value> committed;
    int saves = 0;
    // Runs after each commit.
    std::function<void()> onSave;

private:
    platform::InMemorySettingsStore _live;
    std::map<std::string, std::optional<Value>> _dirty;
};

// Coins paid by a trophy reward; written to "coins" without a commit.
class CoinsReward final : public Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData {
public:
    explicit CoinsReward(int amount) : amount(amount) {}
    [[nodiscard]] bool Equals(const BaseTrophyRoadRewardData& other) const override;
    int amount = 0;
};

// A reward item no granter handles.
class StickerReward final : public Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData {
public:
    [[nodiscard]] bool Equals(const BaseTrophyRoadRewardData& other) const override {
        return dynamic_cast<const StickerReward*>(&other) != nullptr;
    }
};

class CoinsGranter final : public Dravik::Quests::TrophyRoad::BaseTrophyRewardCollectBehaviour<CoinsReward> {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    using Interfaces = platform::di::Interfaces<Dravik::Quests::TrophyRoad::ITrophyRewardCollect>;
    explicit CoinsGranter(platform::ISettingsStore& store) : _store(store) {}

    std::vector<std::string> placements;

protected:
    void Collect(const std::string& questsCollectionId, const CoinsReward& reward,
                 const std::string& placement) override;

private:
    platform::ISettingsStore& _store;
};

// An unlock condition that holds while the provider is open.
class OpenTarget final : public Dravik::Quests::BaseQuestTargetData {
public:
    [[nodiscard]] std::shared_ptr<BaseQuestTargetData> Clone() const override {
        return std::make_shared<OpenTarget>(*this);
    }
};

class OpenTargetProvider final : public Dravik::Quests::BaseQuestTargetProvider<OpenTarget> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IQuestTargetProvider>;
    void SetOpen(bool isOpen) {
        open = isOpen;
        NotifyChanged();
    }
    bool open = true;

protected:
    [[nodiscard]] bool Evaluate(const OpenTarget&) const override { return open; }
};

// A GO action that kills enemies.
class KillClick final : public Dravik::Quests::BaseQuestClickData {
public:
    explicit KillClick(int kills) : kills(kills) {}
    [[nodiscard]] std::string GetName() const override { return "kill"; }
    [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
        return std::make_shared<KillClick>(*this);
    }
    int kills = 0;
};

class KillClickBehaviour final : public Dravik::Quests::BaseQuestClickBehaviour<KillClick> {
public:
    using Inject = platform::di::Inject<KillBehaviour&>;
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IQuestClickExecute>;
    explicit KillClickBehaviour(KillBehaviour& kills) : _kills(kills) {}

    int executed = 0;

protected:
    void Execute(const KillClick& data) override;
    [[nodiscard]] bool CanExecute(const KillClick&) const override { return true; }

private:
    KillBehaviour& _kills;
};

// Every call as one line: "reset:daily_quest", "state:q1:AVAILABLE", "points:daily_quest:35"...
class RecordingAnalytics final : public Dravik::Quests::Analytics::IQuestsAnalyticsHandler {
public:
    void TrackQuestCollectionOpened(const std::string& id) override { calls.push_back("opened:" + id); }
    void TrackQuestCollectionReset(const std::string& id) override;
    void TrackQuestProgressChanged(Dravik::Quests::QuestWrapper& quest, int current, int previous) override;
    void TrackQuestStateChanged(Dravik::Quests::QuestWrapper& quest) override;
    void TrackTrophyRoadPointsChanged(int points, const std::string& id) override;
    void TrackTrophyRoadRewardStateChanged(
        Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& reward) override;

    std::vector<std::string> calls;
    // Filled at a reset: what the handler could see of the collection then.
    std::function<void(const std::string&)> onReset;
};

// A shown reward: a marker object in the rig's scene that records every look it is given.
class FakeRewardEntity {
public:
    FakeRewardEntity(TrophyRoadRig& rig, const std::string& collectionId, const std::string& placement);
    ~FakeRewardEntity();
    FakeRewardEntity(const FakeRewardEntity&) = delete;
    FakeRewardEntity& operator=(const FakeRewardEntity&) = delete;

    operator Dravik::Quests::TrophyRoad::UITrophyRoadRewardEntity&() { return *_entity; }
    void Tap() { _entity->Clicked.Invoke(*_entity); }

    std::vector<Dravik::Quests::TrophyRoad::ETrophyRewardState> looks;

private:
    platform::GameObject* _object = nullptr;
    Dravik::Quests::TrophyRoad::UITrophyRoadRewardEntity* _entity = nullptr;
};

// A road with one reward per threshold, ids "r" + threshold, each paying coins equal to its threshold.
[[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadConfig Road(const std::string& collectionId,
                                                                const std::vector<int>& thresholds);

class TrophyRoadRig {
public:
    TrophyRoadRig(std::vector<Dravik::Quests::QuestsCollectionConfig> collections,
                  std::vector<Dravik::Quests::TrophyRoad::TrophyRoadConfig> roads, int analyticsHandlers = 0);
    ~TrophyRoadRig();

    // Binds the library and the trophy road and starts the container.
    void Start();
    // One frame: ticks, then the frame's commit.
    void Frame(int count = 1) { _stepper.Step(count); }

    [[nodiscard]] CommitTrackingStore& Store() { return _store; }
    [[nodiscard]] platform::di::Container& Container() { return *_container; }
    [[nodiscard]] ManualLocalClock& Clock() { return _clock; }
    [[nodiscard]] Dravik::Quests::QuestSystemsController& Systems();
    [[nodiscard]] Dravik::Quests::QuestsContainer& Quests();
    [[nodiscard]] Dravik::Quests::QuestsStateUpdater& States();
    [[nodiscard]] Dravik::Quests::QuestClickController& Button();
    [[nodiscard]] Dravik::Quests::Timer::QuestResetTimerService& Timers();
    [[nodiscard]] KillBehaviour& Kills();
    [[nodiscard]] LoginBehaviour& Logins();
    [[nodiscard]] OpenTargetProvider& Targets();
    [[nodiscard]] CoinsGranter& Granter();
    [[nodiscard]] KillClickBehaviour& GoKills();
    [[nodiscard]] std::vector<RecordingAnalytics*> Analytics();
    [[nodiscard]] Dravik::Quests::TrophyRoadProvider& Provider();
    [[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadPointsService& PointsService();
    [[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadPointsHandler& Points(
        const std::string& collectionId);
    [[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadRewardEntitiesContainer& Shown();
    // The collection's reward with that id; fails the test when there is none.
    [[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& Reward(const std::string& collectionId,
                                                                              const std::string& id);
    [[nodiscard]] Dravik::Quests::QuestWrapper& QuestById(const std::string& collectionId,
                                                          const std::string& id);
    [[nodiscard]] platform::FrameLoop& Loop() { return _stepper.Loop(); }
    // A scene for view objects, live on the rig's frame loop.
    [[nodiscard]] platform::Scene& ViewScene() { return _viewScene; }

private:
    ManualLocalClock _clock;
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _viewScene = _scenes.CreateScene("trophy_road_views");
    CommitTrackingStore _store;
    platform::Random _random{7};
    std::unique_ptr<platform::di::Container> _container;
    std::vector<Dravik::Quests::QuestsCollectionConfig> _collections;
    std::vector<Dravik::Quests::TrophyRoad::TrophyRoadConfig> _roads;
    int _analyticsHandlers = 0;
};

}  // namespace quests_tests
