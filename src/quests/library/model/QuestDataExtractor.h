// Builds the views' snapshot of a quest.
#pragma once

#include "quests/library/model/QuestData.h"

namespace Dravik::Quests {

class QuestWrapper;

class QuestDataExtractor {
public:
    // Totals are sums over the requirements: targets, and counts (not capped at the targets).
    [[nodiscard]] static QuestData Extract(const QuestWrapper& questWrapper);
};

}  // namespace Dravik::Quests
