// The behaviours that count the game's requirement kinds: each listens to one game event from its
// initialize hook to its dispose hook and raises one count for every connected requirement of its
// kind the event satisfies (the last connected first). Bots are the owners Second to Eighth; a
// neutral building or fighter never counts, nor one of the player's own.
#pragma once

#include "app/info/IDateTimeProvider.h"
#include "app/types/PlayerType.h"
#include "battle/modes/EGameMode.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/game/requirements/GameRequirementsData.h"
#include "quests/library/requirements/BaseDailyRequirementBehaviour.h"
#include "quests/library/requirements/BaseRequirementBehaviour.h"

namespace brevok::Boosters {
class BoosterController;
}
namespace brevok::Gameplays {
class BuildingsEventsBus;
class EventUIDispatcher;
class FighterEvents;
class GameplayCompleteHandler;
class GameplayDataController;
class ILevelController;
}  // namespace brevok::Gameplays
namespace brevok::Inventory {
class InventoryItemUpgradeController;
}
namespace brevok::Menu {
class SkipitProvider;
}
namespace brevok::Modules::Ads {
class AdsRewardsService;
}
namespace Dravik::Quests::Timer {
class QuestResetTimerService;
}

namespace Dravik::Quests::Requirements {

// Counts a requirement once each time it is connected (every start of the game, every reset).
class RequirementGameEnterBehaviour final : public BaseRequirementBehaviour<RequirementGameEnterData> {
public:
    using Interfaces = platform::di::Interfaces<IRequirementBehaviour>;
    using Inject = platform::di::Inject<>;

protected:
    void InternalSubscribe(RequirementGameEnterData& data, QuestRequirementWrapper& requirement) override;
};

// Counts a requirement once on each local day it is active (the daily base decides when).
class RequirementDailyGameEnterBehaviour final
    : public BaseDailyRequirementBehaviour<RequirementDailyGameEnterData> {
public:
    using Interfaces = platform::di::Interfaces<IRequirementBehaviour, platform::di::ITickable>;
    using Inject =
        platform::di::Inject<platform::ISettingsStore&, QuestsDataSaver&, const AppInfo::IDateTimeProvider&>;
    RequirementDailyGameEnterBehaviour(platform::ISettingsStore& store, QuestsDataSaver& saver,
                                       const AppInfo::IDateTimeProvider& clock)
        : BaseDailyRequirementBehaviour(store, saver, clock) {}

protected:
    void ActivateInternal(RequirementDailyGameEnterData& data, QuestRequirementWrapper& requirement) override;
    void DeactivateInternal(RequirementDailyGameEnterData& /*data*/,
                            QuestRequirementWrapper& /*requirement*/) override {}
};

}  // namespace Dravik::Quests::Requirements

namespace brevok::Quests {

using Dravik::Quests::BaseRequirementBehaviour;
using Dravik::Quests::IRequirementBehaviour;
using Dravik::Quests::QuestRequirementWrapper;

// True for the bot owners Second to Eighth.
[[nodiscard]] bool IsBot(app::PlayerType owner);

using EventBehaviourInterfaces =
    platform::di::Interfaces<IRequirementBehaviour, platform::di::IInitializable, platform::di::IDisposable>;

// A rewarded ad that earned its reward, or a skip-currency unit spent in its place.
class RequirementAdRewardedWatchBehaviour final
    : public BaseRequirementBehaviour<RequirementAdRewardedWatchData>,
      public platform::di::IInitializable,
      public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Modules::Ads::AdsRewardsService&, Menu::SkipitProvider&>;
    RequirementAdRewardedWatchBehaviour(Modules::Ads::AdsRewardsService& ads, Menu::SkipitProvider& skipits)
        : _ads(ads), _skipits(skipits) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    Modules::Ads::AdsRewardsService& _ads;
    Menu::SkipitProvider& _skipits;
    platform::SubscriptionBag _subscriptions;
};

// A bot's building taken by the player.
class RequirementBuildingOwnerChangedBehaviour final
    : public BaseRequirementBehaviour<RequirementBuildingOwnerChangedData>,
      public platform::di::IInitializable,
      public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&>;
    explicit RequirementBuildingOwnerChangedBehaviour(Gameplays::BuildingsEventsBus& buildings)
        : _buildings(buildings) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    // The event's rule, for one change of owner.
    void OnBuildingOwnerChanged(app::PlayerType newOwner, app::PlayerType oldOwner);

private:
    Gameplays::BuildingsEventsBus& _buildings;
    platform::SubscriptionBag _subscriptions;
};

// A bot's fighter killed by the player; the frame's kills are reported together at its end.
class RequirementEnemyKillBehaviour final : public BaseRequirementBehaviour<RequirementEnemyKillData>,
                                            public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Gameplays::FighterEvents&>;
    explicit RequirementEnemyKillBehaviour(Gameplays::FighterEvents& fighters) : _fighters(fighters) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    // The event's rule, for one kill; a counted kill is held until the frame's late phase.
    void OnFighterKilled(app::PlayerType killedOwner, app::PlayerType killer);

private:
    Gameplays::FighterEvents& _fighters;
    platform::SubscriptionBag _subscriptions;
};

// The UI signal Started: a PvP battle counts for PvP records, any other for the rest.
class RequirementFightStartedBehaviour final : public BaseRequirementBehaviour<RequirementFightStartedData>,
                                               public platform::di::IInitializable,
                                               public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Gameplays::EventUIDispatcher&, const Gameplays::ILevelController&>;
    RequirementFightStartedBehaviour(Gameplays::EventUIDispatcher& signals,
                                     const Gameplays::ILevelController& levels)
        : _signals(signals), _levels(levels) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    // Whether a started battle of that mode counts for the record.
    [[nodiscard]] static bool Counts(const RequirementFightStartedData& data, Gameplays::EGameMode mode);

private:
    Gameplays::EventUIDispatcher& _signals;
    const Gameplays::ILevelController& _levels;
    platform::SubscriptionBag _subscriptions;
};

// The absolute level at or above the record's level: at connection and at every later level set.
class RequirementPlayerLevelBehaviour final : public BaseRequirementBehaviour<RequirementPlayerLevelData>,
                                              public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Gameplays::GameplayDataController&>;
    explicit RequirementPlayerLevelBehaviour(Gameplays::GameplayDataController& gameplayData)
        : _gameplayData(gameplayData) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

protected:
    void InternalSubscribe(RequirementPlayerLevelData& data, QuestRequirementWrapper& requirement) override;

private:
    Gameplays::GameplayDataController& _gameplayData;
    platform::SubscriptionBag _subscriptions;
};

// Every opened booster pack.
class RequirementOpenBoosterBehaviour final : public BaseRequirementBehaviour<RequirementOpenBoosterData>,
                                              public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Boosters::BoosterController&>;
    explicit RequirementOpenBoosterBehaviour(Boosters::BoosterController& boosters) : _boosters(boosters) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    Boosters::BoosterController& _boosters;
    platform::SubscriptionBag _subscriptions;
};

// A card upgrade that spent its fragments.
class RequirementUpgradeCardBehaviour final : public BaseRequirementBehaviour<RequirementUpgradeCardData>,
                                              public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Inventory::InventoryItemUpgradeController&>;
    explicit RequirementUpgradeCardBehaviour(Inventory::InventoryItemUpgradeController& upgrades)
        : _upgrades(upgrades) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    Inventory::InventoryItemUpgradeController& _upgrades;
    platform::SubscriptionBag _subscriptions;
};

// A won battle: a PvP win counts for PvP records only, any other win for the rest.
class RequirementWinGameBehaviour final : public BaseRequirementBehaviour<RequirementWinGameData>,
                                          public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Interfaces = EventBehaviourInterfaces;
    using Inject = platform::di::Inject<Gameplays::GameplayCompleteHandler&>;
    explicit RequirementWinGameBehaviour(Gameplays::GameplayCompleteHandler& completion)
        : _completion(completion) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    // Whether a won battle of that mode counts for the record.
    [[nodiscard]] static bool Counts(const RequirementWinGameData& data, Gameplays::EGameMode mode);

private:
    Gameplays::GameplayCompleteHandler& _completion;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests

namespace brevok::Quests::MirageDailyLogin {

// At connection, one count for the day of the collection's last reset and one for each whole day
// since, up to the requirement's target (the library takes no count past it).
class RequirementMirageDailyGameEnterBehaviour final
    : public Dravik::Quests::BaseRequirementBehaviour<RequirementMirageDailyGameEnterData> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IRequirementBehaviour>;
    using Inject = platform::di::Inject<Dravik::Quests::Timer::QuestResetTimerService&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    RequirementMirageDailyGameEnterBehaviour(Dravik::Quests::Timer::QuestResetTimerService& timers,
                                             const Dravik::AppInfo::IDateTimeProvider& clock)
        : _timers(timers), _clock(clock) {}

protected:
    void InternalSubscribe(RequirementMirageDailyGameEnterData& data,
                           Dravik::Quests::QuestRequirementWrapper& requirement) override;

private:
    Dravik::Quests::Timer::QuestResetTimerService& _timers;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
};

}  // namespace brevok::Quests::MirageDailyLogin
