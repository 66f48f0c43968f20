/*
 * Assembles the quest library and the trophy road in a real container, with test doubles for the
 * store, clock and plug-ins. Configurations are kept by the constructor and bound in Start, which
 * leaves room to restore saved values in between. The accessors resolve from the container, so
 * they are for use after Start. The store separates live values from committed ones: setters
 * change the live side and mark the key, and Save moves the marked keys over and then calls the
 * test's hook. The plug-ins are bound through the same installers the library takes its extensions
 * from.
 */
#include "quests/trophy_road/support/TrophyRoadRig.h"

#include <gtest/gtest.h>

#include "platform/async/TaskScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "quests/library/config/QuestsConfigsAssetInstaller.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/BaseQuestModuleInstaller.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsAssetInstaller.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/config/TrophyRoadConfigsInstaller.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/services/BaseTrophyRoadAssetInstaller.h"
#include "quests/trophy_road/services/TrophyRoadAssetInstaller.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"

namespace quests_tests {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;

namespace {

// Adds the quest-side plug-ins, with as many recording analytics handlers as the test asked for; 0
// leaves analytics without one.
class PlugInsInstaller final : public BaseQuestModuleInstaller {
public:
    explicit PlugInsInstaller(int analyticsHandlers) : _analyticsHandlers(analyticsHandlers) {}
    void InstallBindings(platform::di::Container& container) override {
        // Bound by interface for the library and by its own type for the rig's accessors, which
        // resolve the concrete class.
        container.BindInterfacesAndSelfTo<KillBehaviour>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<LoginBehaviour>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<OpenTargetProvider>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<KillClickBehaviour>().AsSingle().NonLazy();
        // Bound more than once, one handler hears everything as often.
        for (int i = 0; i < _analyticsHandlers; ++i) {
            // Bound by interface alone, which is why Analytics() collects the handlers through
            // that interface and casts them back.
            container.Bind<Analytics::IQuestsAnalyticsHandler>().To<RecordingAnalytics>().AsSingle();
        }
    }

private:
    int _analyticsHandlers = 0;
};

class GranterInstaller final : public BaseTrophyRoadAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        container.BindInterfacesAndSelfTo<CoinsGranter>().AsSingle();
    }
};

}  // namespace

// Readers see the new value at once through the live store, while the committed copy waits for
// Save. Marking by key keeps the last write: setting 5 and then 12 commits 12.
void CommitTrackingStore::SetInt(std::string_view key, int value) {
    _live.SetInt(key, value);
    _dirty[std::string(key)] = Value(value);
}

void CommitTrackingStore::SetFloat(std::string_view key, float value) {
    _live.SetFloat(key, value);
    _dirty[std::string(key)] = Value(value);
}

void CommitTrackingStore::SetString(std::string_view key, std::string_view value) {
    _live.SetString(key, value);
    // Copies the text, because the view may not outlive the call.
    _dirty[std::string(key)] = Value(std::string(value));
}

void CommitTrackingStore::DeleteKey(std::string_view key) {
    _live.DeleteKey(key);
    // An empty optional marks a deletion, so Save can tell it from a value to write.
    _dirty[std::string(key)] = std::nullopt;
}

void CommitTrackingStore::DeleteAll() {
    _live.DeleteAll();
    for (const auto& [key, value] : committed) {
        _dirty[key] = std::nullopt;
    }
}

void CommitTrackingStore::Save() {
    for (const auto& [key, value] : _dirty) {
        if (value.has_value()) {
            committed[key] = *value;
        } else {
            committed.erase(key);
        }
    }
    // Cleared before the hook runs, so anything the hook writes waits for the next Save.
    _dirty.clear();
    ++saves;
    // Runs on every Save, also when nothing was marked, so a test's list of commits can hold equal
    // entries in a row.
    if (onSave) {
        onSave();
    }
}

// Fills the live and committed sides without marking keys, counting a save or calling the hook.
// Keys not named keep their values, so several calls add up.
void CommitTrackingStore::Restore(const std::map<std::string, Value>& values) {
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            _live.SetInt(key, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            _live.SetFloat(key, *real);
        } else {
            // The variant has three alternatives, so text is what remains here.
            _live.SetString(key, std::get<std::string>(value));
        }
        committed[key] = value;
    }
}

std::string CommitTrackingStore::CommittedString(const std::string& key) const {
    const auto found = committed.find(key);
    const std::string* text = found == committed.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : std::string();
}

// The default stands both for a missing key and for one committed with another type.
int CommitTrackingStore::CommittedInt(const std::string& key, int defaultValue) const {
    const auto found = committed.find(key);
    const int* number = found == committed.end() ? nullptr : std::get_if<int>(&found->second);
    return number != nullptr ? *number : defaultValue;
}

bool CoinsReward::Equals(const BaseTrophyRoadRewardData& other) const {
    // The cast gives null for another kind of reward, which then counts as different.
    const auto* coins = dynamic_cast<const CoinsReward*>(&other);
    return coins != nullptr && coins->amount == amount;
}

void CoinsGranter::Collect(const std::string&, const CoinsReward& reward, const std::string& placement) {
    // Adds to the live balance without saving, so the coins join the commit of whoever runs the
    // claim. Two items of 5 and 7 read 0 and then 5, and leave 12.
    _store.SetInt("coins", _store.GetInt("coins") + reward.amount);
    placements.push_back(placement);
}

void KillClickBehaviour::Execute(const KillClick& data) {
    // Counts calls, not kills: with data.kills at 0 this still goes up while the loop does
    // nothing.
    ++executed;
    // Kills are reported one by one, as in play, so a requirement can complete partway through.
    for (int i = 0; i < data.kills; ++i) {
        _kills.Kill();
    }
}

void RecordingAnalytics::TrackQuestCollectionReset(const std::string& id) {
    // Recorded before the hook runs, so the hook finds the reset already in the list.
    calls.push_back("reset:" + id);
    if (onReset) {
        onReset(id);
    }
}

void RecordingAnalytics::TrackQuestProgressChanged(QuestWrapper& quest, int current, int previous) {
    // Written as previous before current, the reverse of the parameter order: a first step reads
    // "progress:q1:0->1".
    calls.push_back("progress:" + quest.Id() + ":" + std::to_string(previous) + "->" +
                    std::to_string(current));
}

void RecordingAnalytics::TrackQuestStateChanged(QuestWrapper& quest) {
    // The state is turned into text at the call, so later changes of the quest do not alter the
    // record.
    calls.push_back("state:" + quest.Id() + ":" + std::string(ToString(quest.QuestState())));
}

void RecordingAnalytics::TrackTrophyRoadPointsChanged(int points, const std::string& id) {
    calls.push_back("points:" + id + ":" + std::to_string(points));
}

void RecordingAnalytics::TrackTrophyRoadRewardStateChanged(TrophyRoadRewardWrapper& reward) {
    calls.push_back("reward:" + reward.Id() + ":" + std::string(ToString(reward.State())));
}

FakeRewardEntity::FakeRewardEntity(TrophyRoadRig& rig, const std::string& collectionId,
                                   const std::string& placement)
    : _object(&rig.ViewScene().CreateObject("reward")),
      _entity(&_object->AddComponent<UITrophyRoadRewardEntity>()) {
    platform::RectTransform::Of(*_object);
    // Set up before the subscription below, so looks holds changes that come after the initial
    // NONE.
    _entity->Setup("", collectionId, ETrophyRewardState::NONE, 0, placement);
    // The callback keeps a pointer to this object, which stays valid because the class cannot be
    // copied.
    _entity->TrophyRewardDataUpdated.Subscribe(
        [this](const std::string&, ETrophyRewardState state) { looks.push_back(state); });
}

FakeRewardEntity::~FakeRewardEntity() {
    // The object lives in the rig's scene, so a fake entity must go before its rig does.
    platform::DestroyImmediate(*_object);
}

TrophyRoadConfig Road(const std::string& collectionId, const std::vector<int>& thresholds) {
    std::vector<TrophyRoadRewardConfig> rewards;
    // Rewards keep the order of the thresholds: {10, 30} gives r10 paying 10 coins and r30 paying
    // 30. A repeated threshold would repeat the id, and Reward() returns the first match.
    for (int threshold : thresholds) {
        rewards.emplace_back("r" + std::to_string(threshold), threshold,
                             std::make_shared<const TrophyRoadRewardsData>(TrophyRoadRewardsData::RewardList{
                                 std::make_shared<CoinsReward>(threshold)}));
    }
    return TrophyRoadConfig(collectionId, std::move(rewards));
}

// The container is built on the stepper's loop, so the stepper has to stay declared before it in
// the class.
TrophyRoadRig::TrophyRoadRig(std::vector<QuestsCollectionConfig> collections,
                             std::vector<TrophyRoadConfig> roads, int analyticsHandlers)
    : _container(std::make_unique<platform::di::Container>(&_stepper.Loop())),
      _collections(std::move(collections)),
      _roads(std::move(roads)),
      _analyticsHandlers(analyticsHandlers) {}

TrophyRoadRig::~TrophyRoadRig() {
    // Disposes explicitly while every member is still alive, since the bound services refer to the
    // store, clock and stepper.
    _container->Dispose();
}

void TrophyRoadRig::Start() {
    platform::di::Container& container = *_container;
    container.BindInstance(_stepper.Loop());
    container.BindInstance(_stepper.Clock());
    container.BindInstance(_stepper.Scheduler());
    // Bound as the interface, so the library's writes all pass through the tracking store.
    container.BindInstance<platform::ISettingsStore>(_store);
    container.BindInstance(_random);
    container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(_clock);
    QuestsConfigsAssetInstaller(QuestsCollectionConfigs(_collections),
                                std::make_shared<TrophyRoadConfigsInstaller>(TrophyRoadConfigs(_roads)))
        .InstallBindings(container);
    // The plug-ins are handed to the library's installer, and the granter likewise to the trophy
    // road's.
    QuestsAssetInstaller({std::make_shared<PlugInsInstaller>(_analyticsHandlers)}).InstallBindings(container);
    TrophyRoadAssetInstaller({std::make_shared<GranterInstaller>()}).InstallBindings(container);
    // Last, so that everything is bound before the container starts.
    container.Start();
}

QuestSystemsController& TrophyRoadRig::Systems() {
    return _container->Resolve<QuestSystemsController>();
}

QuestsContainer& TrophyRoadRig::Quests() {
    return _container->Resolve<QuestsContainer>();
}

QuestsStateUpdater& TrophyRoadRig::States() {
    return _container->Resolve<QuestsStateUpdater>();
}

QuestClickController& TrophyRoadRig::Button() {
    return _container->Resolve<QuestClickController>();
}

Timer::QuestResetTimerService& TrophyRoadRig::Timers() {
    return _container->Resolve<Timer::QuestResetTimerService>();
}

KillBehaviour& TrophyRoadRig::Kills() {
    return _container->Resolve<KillBehaviour>();
}

LoginBehaviour& TrophyRoadRig::Logins() {
    return _container->Resolve<LoginBehaviour>();
}

OpenTargetProvider& TrophyRoadRig::Targets() {
    return _container->Resolve<OpenTargetProvider>();
}

CoinsGranter& TrophyRoadRig::Granter() {
    return _container->Resolve<CoinsGranter>();
}

KillClickBehaviour& TrophyRoadRig::GoKills() {
    return _container->Resolve<KillClickBehaviour>();
}

// Empty unless the rig was created with a handler count, so front() on the result needs at least
// 1.
std::vector<RecordingAnalytics*> TrophyRoadRig::Analytics() {
    std::vector<RecordingAnalytics*> handlers;
    for (auto* handler : _container->ResolveAll<Analytics::IQuestsAnalyticsHandler>()) {
        handlers.push_back(dynamic_cast<RecordingAnalytics*>(handler));
    }
    return handlers;
}

TrophyRoadProvider& TrophyRoadRig::Provider() {
    return _container->Resolve<TrophyRoadProvider>();
}

TrophyRoadPointsService& TrophyRoadRig::PointsService() {
    return _container->Resolve<TrophyRoadPointsService>();
}

TrophyRoadPointsHandler& TrophyRoadRig::Points(const std::string& collectionId) {
    return PointsService().Get(collectionId);
}

TrophyRoadRewardEntitiesContainer& TrophyRoadRig::Shown() {
    return _container->Resolve<TrophyRoadRewardEntitiesContainer>();
}

// Searches the one collection, so the same id on another road is not matched.
TrophyRoadRewardWrapper& TrophyRoadRig::Reward(const std::string& collectionId, const std::string& id) {
    for (TrophyRoadRewardWrapper* reward :
         _container->Resolve<TrophyRoadRewardsContainer>().Get(collectionId)) {
        if (reward->Id() == id) {
            return *reward;
        }
    }
    // Marks the test as failed without stopping it. A reference must still be returned, so the
    // first reward of any collection stands in.
    ADD_FAILURE() << "no reward " << id << " in " << collectionId;
    return *_container->Resolve<TrophyRoadRewardsContainer>().GetAllRewardWrappers().front();
}

// Works like Reward(): looks in the given collection, and on a miss records the failure and
// returns the first quest there is.
QuestWrapper& TrophyRoadRig::QuestById(const std::string& collectionId, const std::string& id) {
    for (QuestWrapper* quest : Quests().GetAllByType(collectionId)) {
        if (quest->Id() == id) {
            return *quest;
        }
    }
    ADD_FAILURE() << "no quest " << id << " in " << collectionId;
    return *Quests().AllQuestWrappers().front();
}

}  // namespace quests_tests
