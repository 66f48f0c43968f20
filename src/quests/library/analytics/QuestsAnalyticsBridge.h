// Hands the library's events and the trophy road's to every bound analytics handler, in binding
// order, with the same arguments. It activates first of the quest modules, so at a reset the
// handlers hear of it before any quest of the collection is reset. With no trophy road bound, its
// events are simply not heard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/analytics/IQuestsAnalyticsHandler.h"
#include "quests/library/analytics/ITrophyRoadPointsEvents.h"
#include "quests/library/analytics/ITrophyRoadRewardEvents.h"
#include "quests/library/systems/IQuestModule.h"

namespace Dravik::Quests {

namespace Analytics {
class IQuestsAnalyticsHandler;
class ITrophyRoadPointsEvents;
class ITrophyRoadRewardEvents;
}  // namespace Analytics
namespace Timer {
class QuestResetTimerService;
}
class QuestStateHandler;
class QuestsStateUpdater;

class QuestsAnalyticsBridge final : public IQuestModule,
                                    public platform::di::IInitializable,
                                    public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<std::vector<Analytics::IQuestsAnalyticsHandler*>, QuestsStateUpdater&,
                             QuestStateHandler&, Timer::QuestResetTimerService&,
                             Analytics::ITrophyRoadPointsEvents*, Analytics::ITrophyRoadRewardEvents*>;
    using Interfaces = platform::di::Interfaces<IQuestModule>;

    QuestsAnalyticsBridge(std::vector<Analytics::IQuestsAnalyticsHandler*> analyticsHandlers,
                          QuestsStateUpdater& questsStateUpdater, QuestStateHandler& questStateHandler,
                          Timer::QuestResetTimerService& questResetTimerService,
                          Analytics::ITrophyRoadPointsEvents* trophyRoadPointsService,
                          Analytics::ITrophyRoadRewardEvents* rewardEntityStateUpdater);
    QuestsAnalyticsBridge(const QuestsAnalyticsBridge&) = delete;
    QuestsAnalyticsBridge& operator=(const QuestsAnalyticsBridge&) = delete;

    // Listens to state changes, progress and reward states.
    void Initialize() override;
    // Stops listening to all, the collections' events included.
    void Dispose() override;
    // Listens to the collection's timer and trophy-road points.
    void Activate(const std::string& questCollectionId) override;
    void Deactivate(const std::string& questCollectionId) override;

    // The quest panel opened the collection's list.
    void TrackQuestCollectionOpened(const std::string& questCollectionId);

private:
    struct CollectionSubscriptions {
        platform::SubscriptionId reset = 0;
        platform::SubscriptionId points = 0;
    };

    [[nodiscard]] platform::Event<int, const std::string&>* PointsEvent(const std::string& questCollectionId);
    void Unsubscribe(const std::string& questCollectionId, const CollectionSubscriptions& subscriptions);

    std::vector<Analytics::IQuestsAnalyticsHandler*> _analyticsHandlers;
    QuestsStateUpdater& _questsStateUpdater;
    QuestStateHandler& _questStateHandler;
    Timer::QuestResetTimerService& _questResetTimerService;
    Analytics::ITrophyRoadPointsEvents* _trophyRoadPointsService = nullptr;
    Analytics::ITrophyRoadRewardEvents* _rewardEntityStateUpdater = nullptr;
    std::map<std::string, CollectionSubscriptions> _activeQuestCollectionIds;
    platform::SubscriptionId _stateSubscription = 0;
    platform::SubscriptionId _progressSubscription = 0;
    platform::SubscriptionId _rewardSubscription = 0;
};

}  // namespace Dravik::Quests
