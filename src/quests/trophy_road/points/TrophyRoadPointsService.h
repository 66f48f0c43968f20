// The points holder of every initialized collection, made when the collection is initialized (its
// timer must exist by then) and dropped when it is disposed. PointsAdded re-raises every holder's,
// for the battle pass.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/analytics/ITrophyRoadPointsEvents.h"
#include "quests/library/systems/IQuestDisposableModule.h"
#include "quests/library/systems/IQuestInitializableModule.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Quests::Timer {
class QuestResetTimerService;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadPointsHandler;

class TrophyRoadPointsService final : public IQuestInitializableModule,
                                      public IQuestDisposableModule,
                                      public Analytics::ITrophyRoadPointsEvents,
                                      public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Timer::QuestResetTimerService&, platform::ISettingsStore&>;
    using Interfaces = platform::di::Interfaces<IQuestInitializableModule, IQuestDisposableModule,
                                                Analytics::ITrophyRoadPointsEvents>;
    using PointsAddedDelegate = platform::Event<int, const std::string&>;

    TrophyRoadPointsService(Timer::QuestResetTimerService& questResetTimerService,
                            platform::ISettingsStore& store);
    ~TrophyRoadPointsService() override;
    TrophyRoadPointsService(const TrophyRoadPointsService&) = delete;
    TrophyRoadPointsService& operator=(const TrophyRoadPointsService&) = delete;

    // Makes the collection's holder on its timer; nothing when it has one.
    void InitializeSystem(const std::string& collectionId) override;
    // Drops the collection's holder (its points stay saved).
    void DisposeSystem(const std::string& collectionId) override;
    void Dispose() override;

    // The holder of an initialized collection, valid until its DisposeSystem. Throws
    // std::out_of_range for any other collection.
    [[nodiscard]] TrophyRoadPointsHandler& Get(const std::string& collectionId) const;
    [[nodiscard]] bool Has(const std::string& collectionId) const;
    // The holder's PointsAmountChanged; null for a collection without one.
    [[nodiscard]] platform::Event<int, const std::string&>* PointsAmountChangedOf(
        const std::string& collectionId) override;
    // Commits the points written so far.
    void SaveData();

    // (added points, collection id) of every holder.
    PointsAddedDelegate PointsAdded;

private:
    struct Entry {
        std::unique_ptr<TrophyRoadPointsHandler> handler;
        platform::SubscriptionId added = 0;
    };

    void DisposeHandler(const std::string& collectionId, Entry& entry);

    Timer::QuestResetTimerService& _questResetTimerService;
    platform::ISettingsStore& _store;
    std::map<std::string, Entry> _pointsContainers;
};

}  // namespace Dravik::Quests::TrophyRoad
