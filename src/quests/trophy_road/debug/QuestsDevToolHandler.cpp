/*
 * Draws the page afresh on each DrawGUI call and acts on a button in the same pass that reports
 * its press. Between passes the page itself keeps just the collection ids taken at construction
 * and the index of the chosen one. DrawGUI settles the selection, DrawQuests lays out the quest
 * table and DrawPoints adds the points row. Changes to quests, timers and points go through the
 * injected services.
 */
#include "quests/trophy_road/debug/QuestsDevToolHandler.h"

#include "platform/devpanel/IDevToolGui.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/QuestStateHandler.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"

namespace Dravik::Quests {

// The ids are taken once, so the grid offers the collections known when the page was made. The
// services are held by reference and must outlive the page.
QuestsDevToolHandler::QuestsDevToolHandler(platform::DevToolController* controller,
                                           Timer::QuestResetTimerService& questResetTimerService,
                                           const QuestsCollectionIdContainer& questsCollectionIdContainer,
                                           TrophyRoad::TrophyRoadPointsService& trophyRoadPointsService,
                                           QuestsProvider& questsProvider, QuestsContainer& questsContainer,
                                           QuestsStateUpdater& questsStateUpdater,
                                           QuestStateHandler& questStateHandler)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _questResetTimerService(questResetTimerService),
      _trophyRoadPointsService(trophyRoadPointsService),
      _questsProvider(questsProvider),
      _questsContainer(questsContainer),
      _questsStateUpdater(questsStateUpdater),
      _questStateHandler(questStateHandler),
      _questTypeIds(questsCollectionIdContainer.QuestCollectionIds()) {}

void QuestsDevToolHandler::DrawGUI(platform::IDevToolGui& gui) {
    // Without this return, the fallback to index 0 below would read from an empty list.
    if (_questTypeIds.empty()) {
        return;
    }
    _selectedQuestTypeId =
        gui.SelectionGrid(_selectedQuestTypeId, _questTypeIds, static_cast<int>(_questTypeIds.size()));
    // The index is used on the list right after this, so one out of range falls back to the first
    // collection. With three ids, 0 to 2 pass, while -1 and 3 become 0.
    if (_selectedQuestTypeId < 0 || _selectedQuestTypeId >= static_cast<int>(_questTypeIds.size())) {
        _selectedQuestTypeId = 0;
    }
    const std::string& questTypeId = _questTypeIds[static_cast<std::size_t>(_selectedQuestTypeId)];
    DrawQuests(gui, questTypeId);
    // Only an active collection has a timer and points.
    if (!_questResetTimerService.Has(questTypeId)) {
        return;
    }
    if (gui.Button(ResetTimer)) {
        _questResetTimerService.Get(questTypeId).InvokeResetTimerEvent();
    }
    if (gui.Button(CompleteAllQuests)) {
        _questsProvider.MarkAllQuestsAsCompleted(questTypeId);
    }
    DrawPoints(gui, questTypeId);
}

void QuestsDevToolHandler::DrawQuests(platform::IDevToolGui& gui, const std::string& questTypeId) {
    // A press may change states but never the list, so one pass reads one list.
    const std::vector<QuestWrapper*>& quests = _questsContainer.GetAllByType(questTypeId);
    // The table is built column by column: ids, minus, plus, then one column per state. Each
    // column walks the same list in the same order and draws exactly one button per quest, so the
    // cells of a quest line up as a row. A column that skipped a quest would shift the cells under
    // it.
    gui.BeginHorizontal();
    gui.BeginVertical();
    for (const QuestWrapper* quest : quests) {
        // The press result is unused; a button gives the id the same kind of cell as the other
        // columns.
        gui.Button(quest->Id());
    }
    gui.EndVertical();
    gui.BeginVertical();
    for (QuestWrapper* quest : quests) {
        if (gui.Button("-")) {
            _questStateHandler.DecreaseRepeatCount(*quest);
        }
    }
    gui.EndVertical();
    gui.BeginVertical();
    for (QuestWrapper* quest : quests) {
        if (gui.Button("+")) {
            _questStateHandler.IncreaseRepeatCount(*quest);
        }
    }
    gui.EndVertical();
    for (EQuestState state : _questStates) {
        const std::string name(ToString(state));
        gui.BeginVertical();
        for (QuestWrapper* quest : quests) {
            // The current state still gets a button, to keep the row complete, but pressing it
            // does nothing. For a COMPLETED quest the middle of the three state buttons is the
            // bracketed one.
            if (quest->QuestState() == state) {
                gui.Button("[" + name + "]");
            } else if (gui.Button(name)) {
                _questsStateUpdater.ChangeQuestStateForce(*quest, state);
            }
        }
        gui.EndVertical();
    }
    gui.EndHorizontal();
}

void QuestsDevToolHandler::DrawPoints(platform::IDevToolGui& gui, const std::string& questTypeId) {
    // Returning before the label as well as before Get leaves no heading without buttons.
    if (!_trophyRoadPointsService.Has(questTypeId)) {
        return;
    }
    TrophyRoad::TrophyRoadPointsHandler& points = _trophyRoadPointsService.Get(questTypeId);
    gui.Label(AddPoints);
    gui.BeginHorizontal();
    for (int amount : _pointsToAdd) {
        // Negative amounts take the same path as positive ones. The points are added first, so
        // that the save and the reset of the displayed points both come after the change.
        if (gui.Button(std::to_string(amount))) {
            points.AddPoints(amount);
            _trophyRoadPointsService.SaveData();
            // The road redraws at once instead of waiting for the quest panel's animation.
            points.ResetFakePoints();
        }
    }
    gui.EndHorizontal();
}

}  // namespace Dravik::Quests
