// The order of a quest list: COMPLETED first, then AVAILABLE, then COLLECTED (a state outside the
// list, NONE, before them), and within a state the higher weight first. The sort is stable, so
// equal keys keep their previous order. It places the items through the list's vertical layout.
// Template field: "verticalAlign" (the VerticalAlignWithAnimation of the list).
#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/library/model/EQuestState.h"

namespace platform {
class ComponentRegistry;
}

namespace Dravik::Quests {

class QuestWrapper;
class UIQuestItem;
class VerticalAlignWithAnimation;

class UIQuestPositionChanger final : public platform::Component {
public:
    static constexpr std::array<EQuestState, 3> QuestStatesOrder{
        EQuestState::COMPLETED, EQuestState::AVAILABLE, EQuestState::COLLECTED};

    static void Register(platform::ComponentRegistry& registry);

    // Appends the quest; nothing when it is listed.
    void Add(QuestWrapper& quest);
    void Remove(QuestWrapper& quest);
    void ClearQuests();
    // Sorts, then makes each quest's item the child at the quest's index and lays the list out; with
    // force at once, else with slides. Quests without an item are skipped.
    void UpdateQuestPositions(const std::map<QuestWrapper*, UIQuestItem*>& items, bool force);
    // Sorts without touching the items.
    void UpdateQuestOrderWithoutMoving();

    [[nodiscard]] const std::vector<QuestWrapper*>& OrderedQuests() const { return _orderedQuests; }
    // The sort on its own, for any list.
    static void Sort(std::vector<QuestWrapper*>& quests);

private:
    platform::Ref<VerticalAlignWithAnimation> _verticalAlignWithAnimation;
    std::vector<QuestWrapper*> _orderedQuests;
};

}  // namespace Dravik::Quests
