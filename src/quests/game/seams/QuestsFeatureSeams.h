// The quests as local notifications and the mini shop ask for them: the collection ids, whether
// each is active, the states of its quests, its last reset, and the remote opening level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/groups/IQuestsNotificationsSource.h"

namespace Dravik::Quests {
// These names are enough because the classes below hold only references; the source file includes
// the full definitions before it calls them.
class IQuestViewController;
class QuestsCollectionIdContainer;
class QuestsContainer;
class QuestSystemsController;
namespace Timer {
class QuestResetTimerService;
}
}  // namespace Dravik::Quests

namespace brevok::Quests {

namespace Remote {
class QuestsRemoteConfig;
}

// A read-only view of the quests for notifications: each dependency is const, and each query takes
// a collection id as given by QuestsCollectionIds, except that method itself.
class QuestsNotificationsSource final : public Dravik::Notifications::IQuestsNotificationsSource {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IQuestsNotificationsSource>;
    using Inject = platform::di::Inject<
        const Dravik::Quests::QuestsCollectionIdContainer&, const Dravik::Quests::QuestSystemsController&,
        const Dravik::Quests::QuestsContainer&, const Dravik::Quests::Timer::QuestResetTimerService&>;
    // Stores references only, so the four objects must outlive this one.
    QuestsNotificationsSource(const Dravik::Quests::QuestsCollectionIdContainer& ids,
                              const Dravik::Quests::QuestSystemsController& systems,
                              const Dravik::Quests::QuestsContainer& quests,
                              const Dravik::Quests::Timer::QuestResetTimerService& timers)
        : _ids(ids), _systems(systems), _quests(quests), _timers(timers) {}

    [[nodiscard]] std::vector<std::string> QuestsCollectionIds() const override;
    // Asks the same controller as the mini shop's IsActive, so both features see the same answer
    // for a collection.
    [[nodiscard]] bool IsActive(const std::string& collectionId) const override;
    // One state per quest of the collection, in the container's order and without the quest's
    // identity. A collection with no quests gives an empty list.
    [[nodiscard]] std::vector<Dravik::Notifications::EQuestState> GetQuestStates(
        const std::string& collectionId) const override;
    // The default time for a collection without a running timer.
    [[nodiscard]] app::DateTime PreviousResetTime(const std::string& collectionId) const override;

private:
    const Dravik::Quests::QuestsCollectionIdContainer& _ids;
    const Dravik::Quests::QuestSystemsController& _systems;
    const Dravik::Quests::QuestsContainer& _quests;
    // Has to be asked whether it has the collection's timer before the timer is fetched, as
    // PreviousResetTime does.
    const Dravik::Quests::Timer::QuestResetTimerService& _timers;
};

// Show opens the quests popup on the collection's panel.
class QuestsMiniShop final : public MiniShop::IMiniShopQuests {
public:
    using Interfaces = platform::di::Interfaces<MiniShop::IMiniShopQuests>;
    using Inject =
        platform::di::Inject<Dravik::Quests::QuestSystemsController&, const Remote::QuestsRemoteConfig&,
                             Dravik::Quests::IQuestViewController&>;
    // Subscribes to the controller at once, so state changes are passed on from construction, with
    // no separate start call.
    QuestsMiniShop(Dravik::Quests::QuestSystemsController& systems, const Remote::QuestsRemoteConfig& config,
                   Dravik::Quests::IQuestViewController& questViewController);
    // Copying is ruled out because the subscribed callback points at this very object; a copy
    // would have no callback of its own.
    QuestsMiniShop(const QuestsMiniShop&) = delete;
    QuestsMiniShop& operator=(const QuestsMiniShop&) = delete;

    [[nodiscard]] bool IsActive(std::string_view collectionId) const override;
    // Read from the remote config on each call, not stored at construction.
    [[nodiscard]] int QuestsStartShowFromLevel() const override;
    void Show(std::string_view collectionId) override;

private:
    // Serves both as the source of IsActive and as the sender of the state event repeated to the
    // mini shop's listeners.
    Dravik::Quests::QuestSystemsController& _systems;
    const Remote::QuestsRemoteConfig& _config;
    // Receives the collection id from Show as the panel to open. An id is passed on without
    // checking that the collection is active, so callers that care ask IsActive first.
    Dravik::Quests::IQuestViewController& _questViewController;
    // Keeps the subscription made in the constructor, whose callback uses this object.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests
