/*
 * Sends the level event, the config event and the call at start through one handler, which
 * activates the inactive collections once the level reaches the threshold.
 */
#include "quests/game/remote/QuestSystemActivatorRC.h"

#include "quests/game/remote/QuestsRemoteConfig.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/systems/ILevelProvider.h"
#include "quests/library/systems/QuestSystemsController.h"

namespace brevok::Quests::Remote {

void QuestSystemActivatorRC::Initialize() {
    _subscriptions.Add(_levels.LevelNumChanged, [this](int level) { OnLevelChanged(level); });
    // The update carries no level, so the current one is read again.
    _subscriptions.Add(_config.Updated, [this] { OnLevelChanged(_levels.AbsoluteLevelNum()); });
    OnLevelChanged(_levels.AbsoluteLevelNum());
}

void QuestSystemActivatorRC::OnLevelChanged(int level) {
    if (level < _config.QuestsStartShowFromLevel()) {
        return;
    }
    for (const auto& collection : _collections.Collections()) {
        // The handler runs repeatedly, so collections opened earlier are skipped.
        if (!_systems.IsActive(collection.Id())) {
            _systems.Activate(collection.Id());
        }
    }
}

}  // namespace brevok::Quests::Remote
