/*
 * Copies the collection ids out of the configs once, at construction; a repeated id is kept as
 * often as it occurs.
 */
#include "quests/library/model/QuestsCollectionIdContainer.h"

#include "quests/library/config/QuestsCollectionConfig.h"

namespace Dravik::Quests {

QuestsCollectionIdContainer::QuestsCollectionIdContainer(const QuestsCollectionConfigs& collections) {
    for (const QuestsCollectionConfig& collection : collections.Collections()) {
        _questCollectionIds.push_back(collection.Id());
    }
}

}  // namespace Dravik::Quests
