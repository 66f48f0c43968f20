// Opens the quest collections by the remote level threshold: at start and on every level set, once
// the absolute level reaches "quests_start_show_from_level", every collection not yet active is
// activated in the configs' order. A lower level later closes nothing. The threshold arrives with the
// remote values, which may come after start, so a new set of them is handled like a level set.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Quests {
class QuestsCollectionConfigs;
class QuestSystemsController;
namespace QuestSystemActivator {
class ILevelProvider;
}
}  // namespace Dravik::Quests

namespace brevok::Quests::Remote {

class QuestsRemoteConfig;

class QuestSystemActivatorRC final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Dravik::Quests::QuestSystemActivator::ILevelProvider&,
                                        const Dravik::Quests::QuestsCollectionConfigs&,
                                        Dravik::Quests::QuestSystemsController&, QuestsRemoteConfig&>;
    QuestSystemActivatorRC(Dravik::Quests::QuestSystemActivator::ILevelProvider& levels,
                           const Dravik::Quests::QuestsCollectionConfigs& collections,
                           Dravik::Quests::QuestSystemsController& systems, QuestsRemoteConfig& config)
        : _levels(levels), _collections(collections), _systems(systems), _config(config) {}
    QuestSystemActivatorRC(const QuestSystemActivatorRC&) = delete;
    QuestSystemActivatorRC& operator=(const QuestSystemActivatorRC&) = delete;

    // Listens to level changes and handles the current level at once.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnLevelChanged(int level);

    Dravik::Quests::QuestSystemActivator::ILevelProvider& _levels;
    const Dravik::Quests::QuestsCollectionConfigs& _collections;
    Dravik::Quests::QuestSystemsController& _systems;
    QuestsRemoteConfig& _config;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests::Remote
