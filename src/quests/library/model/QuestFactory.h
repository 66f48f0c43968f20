// Makes a spawned quest: a wrapper over the config, loaded, with its state set from the state rule
// and no state event.
#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "quests/library/model/QuestWrapper.h"

namespace Dravik::Quests {

class QuestsDataSaver;
class QuestsStateUpdater;

class QuestFactory {
public:
    using Inject = platform::di::Inject<QuestsDataSaver&, QuestsStateUpdater&>;
    QuestFactory(QuestsDataSaver& saver, QuestsStateUpdater& questsStateUpdater)
        : _saver(saver), _questsStateUpdater(questsStateUpdater) {}

    [[nodiscard]] std::unique_ptr<QuestWrapper> Create(QuestConfig questConfig,
                                                       const std::string& questsCollectionId);

private:
    QuestsDataSaver& _saver;
    QuestsStateUpdater& _questsStateUpdater;
};

}  // namespace Dravik::Quests
