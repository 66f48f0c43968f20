/*
 * Keeps a duplicate-free list of quest pointers and turns its sorted order into child indices for
 * a vertical layout. Adding, removing and clearing touch only the list; the two update methods
 * bring its order up to date through the same static sort. The list does not own the quests, so a
 * quest has to be removed before it is destroyed.
 */
#include "quests/library/panel/UIQuestPositionChanger.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/panel/UIQuestItem.h"
#include "quests/library/panel/VerticalAlignWithAnimation.h"

namespace Dravik::Quests {

namespace {

int OrderOf(EQuestState state) {
    const auto& order = UIQuestPositionChanger::QuestStatesOrder;
    const auto found = std::find(order.begin(), order.end(), state);
    // The -1 for an unlisted state is below the indices 0, 1 and 2 of the listed ones, which is
    // what puts it first.
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

}  // namespace

void UIQuestPositionChanger::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIQuestPositionChanger>("UIQuestPositionChanger")
        .Field("verticalAlign", &UIQuestPositionChanger::_verticalAlignWithAnimation);
}

void UIQuestPositionChanger::Sort(std::vector<QuestWrapper*>& quests) {
    std::stable_sort(quests.begin(), quests.end(), [](const QuestWrapper* a, const QuestWrapper* b) {
        const int orderA = OrderOf(a->QuestState());
        const int orderB = OrderOf(b->QuestState());
        if (orderA != orderB) {
            return orderA < orderB;
        }
        return a->Weight() > b->Weight();
    });
}

void UIQuestPositionChanger::Add(QuestWrapper& quest) {
    if (std::find(_orderedQuests.begin(), _orderedQuests.end(), &quest) == _orderedQuests.end()) {
        _orderedQuests.push_back(&quest);
    }
}

void UIQuestPositionChanger::Remove(QuestWrapper& quest) {
    std::erase(_orderedQuests, &quest);
}

void UIQuestPositionChanger::ClearQuests() {
    _orderedQuests.clear();
}

void UIQuestPositionChanger::UpdateQuestOrderWithoutMoving() {
    Sort(_orderedQuests);
}

void UIQuestPositionChanger::UpdateQuestPositions(const std::map<QuestWrapper*, UIQuestItem*>& items,
                                                  bool force) {
    // Sorting comes before the null check, so OrderedQuests is up to date even when there is no
    // layout to move items in.
    Sort(_orderedQuests);
    VerticalAlignWithAnimation* align = _verticalAlignWithAnimation.Get();
    if (align == nullptr) {
        return;
    }
    int index = 0;
    for (QuestWrapper* quest : _orderedQuests) {
        const auto found = items.find(quest);
        if (found == items.end() || found->second == nullptr) {
            continue;
        }
        align->MoveElement(found->second->GetGameObject(), index, force);
        // Advances only for a placed item: if the second of three quests has none, the first and
        // third get indices 0 and 1, without a gap.
        ++index;
    }
}

}  // namespace Dravik::Quests
