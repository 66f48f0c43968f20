/*
 * Connects the game's quest code to two outside mechanisms: the container, which builds services,
 * and the type registries, which turn config records into data objects. The installers only
 * declare bindings; a NonLazy one is created at start, the others when something first resolves
 * them. The two Register functions hand over reader functions keyed by name, and each reader
 * returns its result as a shared pointer to a base type, so callers never need the concrete game
 * types. Nothing is parsed while registering.
 */
#include "quests/game/installers/QuestsGameInstallers.h"

#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/levels/ILevelController.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/GameStarterService.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/JsonRecordReader.h"
#include "quests/game/audio/QuestsAudioController.h"
#include "quests/game/click/QuestStartGameBehaviours.h"
#include "quests/game/remote/QuestSystemActivatorRC.h"
#include "quests/game/remote/QuestsRemoteConfig.h"
#include "quests/game/requirements/GameRequirementBehaviours.h"
#include "quests/game/rewards/QuestsRewardsViewProvider.h"
#include "quests/game/rewards/TrophyRewardsData.h"
#include "quests/game/seams/QuestsPvpTab.h"
#include "quests/game/targets/QuestTargets.h"
#include "quests/game/ui/QuestCompletePopupController.h"
#include "quests/game/ui/QuestPopupController.h"
#include "quests/game/view_flow/QuestViewFlowBehaviours.h"
#include "quests/library/config/QuestDataTypeRegistry.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/model/QuestsDataSaver.h"
#include "quests/library/panel/QuestItemSpawner.h"
#include "quests/library/systems/ILevelProvider.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/config/TrophyRewardDataTypeRegistry.h"
#include "skins/boosters/BoosterController.h"
#include "skins/inventory/InventoryItemUpgradeController.h"

namespace brevok::Quests {

// A requirement group: it has the same InstallBindings shape as a module, but is run from the
// _requirements list of QuestRequirementsModuleInstaller. Both behaviours are NonLazy because a
// lazily bound one would not exist, and so could not react to the game, until some class asked for
// it.
void GameEnterRequirementInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<Dravik::Quests::Requirements::RequirementGameEnterBehaviour>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Dravik::Quests::Requirements::RequirementDailyGameEnterBehaviour>()
        .AsSingle()
        .NonLazy();
}

// Binds the game's own behaviours first and then lets the groups add theirs to the same container.
// A new requirement needs a behaviour bound here or in a group, and also a reader in
// RegisterGameQuestDataTypes so that records can name it.
void QuestRequirementsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<RequirementPlayerLevelBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RequirementFightStartedBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RequirementBuildingOwnerChangedBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RequirementEnemyKillBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RequirementAdRewardedWatchBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RequirementOpenBoosterBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RequirementUpgradeCardBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RequirementWinGameBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MirageDailyLogin::RequirementMirageDailyGameEnterBehaviour>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<QuestStartGameBehaviour>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StartPvpGame::QuestStartPvpGameBehaviour>().AsSingle().NonLazy();
    // The two target providers are left lazy, unlike the behaviours above: they are made when
    // something resolves them, not at start.
    container.BindInterfacesAndSelfTo<QuestTargetPvpUnlockProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<QuestTargetAdEnabledProvider>().AsSingle();
    // Groups run in the order of the vector, and an empty vector adds nothing. Each entry is
    // dereferenced straight away, so the list must not hold null pointers.
    for (const auto& requirements : _requirements) {
        requirements->InstallBindings(container);
    }
}

void QuestsRemoteConfigsModuleInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy makes the activator run without anyone resolving it; the config below it has no such
    // flag and is made on first request.
    container.BindInterfacesAndSelfTo<Remote::QuestSystemActivatorRC>().AsSingle().NonLazy();
    container.Bind<Remote::QuestsRemoteConfig>().AsSingle();
}

void QuestsUIModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<QuestPopupController>().AsSingle();
    container.BindInterfacesAndSelfTo<QuestsAudioController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<QuestCompletePopupController>().AsSingle().NonLazy();
    // Bind, unlike BindInterfacesAndSelfTo, registers just the concrete type, so this provider and
    // the spawner below must be requested by their own class.
    container.Bind<UI::QuestsRewardsViewProvider>().AsSingle();
    // AsSingle matters here: UIQuestContentController returns items with Despawn to the spawner it
    // got them from, and one shared instance lets all panels draw on one pool.
    container.Bind<Dravik::Quests::QuestItemSpawner>().AsSingle();
}

namespace {

// Reader for a requirement whose only field is a count. T is chosen at registration and must
// derive from BaseRequirementData and be constructible from an int. A record with "amount" 5 gives
// T(5); if Read leaves the variable alone, the result is T(1).
template <class T>
std::shared_ptr<Dravik::Quests::BaseRequirementData> ReadCounted(platform::JsonRecordReader& reader) {
    int amount = 1;
    reader.Read("amount", amount);
    return std::make_shared<T>(amount);
}

// As ReadCounted, for types that also tell pvp games apart. The constructor takes the count first
// and the flag second: "amount" 3 with "isPvp" true gives T(3, true), and the starting values give
// T(1, false).
template <class T>
std::shared_ptr<Dravik::Quests::BaseRequirementData> ReadCountedPvp(platform::JsonRecordReader& reader) {
    int amount = 1;
    bool isPvp = false;
    reader.Read("amount", amount);
    reader.Read("isPvp", isPvp);
    return std::make_shared<T>(amount, isPvp);
}

// Reader for trophy rewards, which returns pointers to const data, so a reward cannot be changed
// through them after parsing.
template <class T>
std::shared_ptr<const Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData> ReadReward(
    platform::JsonRecordReader& reader) {
    std::string id;
    // Starts at 0, not at 1 as the requirement counts do, so a reward never gains an amount that
    // its record did not give.
    int amount = 0;
    reader.Read("id", id);
    reader.Read("amount", amount);
    return std::make_shared<T>(std::move(id), amount);
}

}  // namespace

// The strings are the contract with the config records: renaming one here breaks the records that
// use it. Each name is used once within its kind (requirement, target or click).
void RegisterGameQuestDataTypes(Dravik::Quests::QuestDataTypeRegistry& types) {
    namespace Requirements = Dravik::Quests::Requirements;
    types.AddRequirement("game_enter", ReadCounted<Requirements::RequirementGameEnterData>);
    types.AddRequirement("daily_game_enter", ReadCounted<Requirements::RequirementDailyGameEnterData>);
    // The key does not follow the type's name here; records have to use the key.
    types.AddRequirement("ad_watch_after_game", ReadCounted<RequirementAdRewardedWatchData>);
    types.AddRequirement("building_owner_changed", ReadCounted<RequirementBuildingOwnerChangedData>);
    types.AddRequirement("enemy_kill", ReadCounted<RequirementEnemyKillData>);
    types.AddRequirement("fight_started", ReadCountedPvp<RequirementFightStartedData>);
    types.AddRequirement("win_game", ReadCountedPvp<RequirementWinGameData>);
    types.AddRequirement("open_booster", ReadCounted<RequirementOpenBoosterData>);
    types.AddRequirement("upgrade_card", ReadCounted<RequirementUpgradeCardData>);
    types.AddRequirement("mirage_daily_game_enter",
                         ReadCounted<MirageDailyLogin::RequirementMirageDailyGameEnterData>);
    // Needs two integers, so neither template fits. Both constructor arguments are ints, and
    // swapping them would still compile: "amount" 1 with "requiredLevel" 7 must become (1, 7).
    types.AddRequirement("player_level", [](platform::JsonRecordReader& reader) {
        int amount = 1;
        int requiredLevel = 0;
        reader.Read("amount", amount);
        reader.Read("requiredLevel", requiredLevel);
        // The explicit base pointer fixes the lambda's deduced return type, which keeps it the
        // same as that of the template readers.
        return std::shared_ptr<Dravik::Quests::BaseRequirementData>(
            std::make_shared<RequirementPlayerLevelData>(amount, requiredLevel));
    });
    types.AddTarget("ad_enabled", [](platform::JsonRecordReader& reader) {
        // Starts as true, so the target asks for enabled ads unless the record says otherwise.
        bool isEnabled = true;
        reader.Read("isEnabled", isEnabled);
        return std::shared_ptr<Dravik::Quests::BaseQuestTargetData>(
            std::make_shared<QuestTargetAdEnabledData>(isEnabled));
    });
    // The reader parameter is unnamed because this target has no fields; its name alone says
    // everything. The click actions without fields do the same.
    types.AddTarget("pvp_unlock", [](platform::JsonRecordReader&) {
        return std::shared_ptr<Dravik::Quests::BaseQuestTargetData>(
            std::make_shared<Dravik::Quests::QuestTargetPvpUnlockData>());
    });
    types.AddClick("start_game", [](platform::JsonRecordReader&) {
        return std::shared_ptr<Dravik::Quests::BaseQuestClickData>(std::make_shared<QuestStartGameData>());
    });
    namespace ViewFlow = Dravik::Quests::ViewFlow;
    // Shared by the two click types that carry a signal id, so both read the same pair of fields.
    const auto readSignalId = [](platform::JsonRecordReader& reader) {
        ViewFlow::UiSignalId id;
        reader.Read("category", id.Category);
        reader.Read("name", id.Name);
        return id;
    };
    types.AddClick("back_button", [](platform::JsonRecordReader&) {
        return std::shared_ptr<Dravik::Quests::BaseQuestClickData>(
            std::make_shared<ViewFlow::QuestViewFlowBackButtonClickDataData>());
    });
    // readSignalId is captured by value because the registered function is called after this
    // function has returned; a reference to the local would dangle.
    types.AddClick("event_dispatcher", [readSignalId](platform::JsonRecordReader& reader) {
        return std::shared_ptr<Dravik::Quests::BaseQuestClickData>(
            std::make_shared<ViewFlow::QuestViewFlowEventDispatcherData>(readSignalId(reader)));
    });
    types.AddClick("ui_button", [readSignalId](platform::JsonRecordReader& reader) {
        return std::shared_ptr<Dravik::Quests::BaseQuestClickData>(
            std::make_shared<ViewFlow::QuestViewFlowUiButtonClickData>(readSignalId(reader)));
    });
    types.AddClick("start_pvp_game", [](platform::JsonRecordReader&) {
        return std::shared_ptr<Dravik::Quests::BaseQuestClickData>(
            std::make_shared<StartPvpGame::QuestStartPvpGameData>());
    });
}

// All three kinds read the same fields, so the key alone decides what a reward is. These keys are
// upper case, unlike the quest keys above.
void RegisterGameTrophyRewardTypes(Dravik::Quests::TrophyRoad::TrophyRewardDataTypeRegistry& types) {
    types.Add("CURRENCY", ReadReward<CurrencyTrophyRewardData>);
    types.Add("CURRENCY_BY_LEVEL", ReadReward<CurrencyByLevelTrophyRewardData>);
    types.Add("SKINS_BOOSTER", ReadReward<SkinsBoosterTrophyRewardData>);
}

}  // namespace brevok::Quests
