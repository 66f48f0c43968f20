// The ids of the bound collection configs, in array order.
#pragma once

#include <string>
#include <vector>

#include "platform/di/Inject.h"

namespace Dravik::Quests {

class QuestsCollectionConfigs;

class QuestsCollectionIdContainer {
public:
    using Inject = platform::di::Inject<const QuestsCollectionConfigs&>;
    explicit QuestsCollectionIdContainer(const QuestsCollectionConfigs& collections);

    [[nodiscard]] const std::vector<std::string>& QuestCollectionIds() const { return _questCollectionIds; }

private:
    std::vector<std::string> _questCollectionIds;
};

}  // namespace Dravik::Quests
