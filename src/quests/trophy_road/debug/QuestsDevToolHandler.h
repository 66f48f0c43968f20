// The developer panel's "Quests" page ("GAME" tab): a collection chosen from a grid; per quest its
// id, "-" and "+" (one count down or up), and a button per state (the current one in brackets) that
// forces the state; "Reset Timer" (the collection and its road reset, the timer's times stay);
// "Complete All Quests"; and "Add Points:" -50, -25, 25, 50 into the collection's trophy points
// (committed, the displayed points set to them so the road redraws). A collection that is not
// active shows its quests (none) and no buttons. Bind it as a page, made only with the panel:
//   container.Bind<platform::BaseDevToolHandler>().To<Dravik::Quests::QuestsDevToolHandler>().AsSingle();
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"
#include "quests/library/model/EQuestState.h"

namespace Dravik::Quests {

namespace Timer {
class QuestResetTimerService;
}
namespace TrophyRoad {
class TrophyRoadPointsService;
}
class QuestStateHandler;
class QuestsCollectionIdContainer;
class QuestsContainer;
class QuestsProvider;
class QuestsStateUpdater;

class QuestsDevToolHandler final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "Quests";
    static constexpr const char* ResetTimer = "Reset Timer";
    static constexpr const char* CompleteAllQuests = "Complete All Quests";
    static constexpr const char* AddPoints = "Add Points:";

    using Inject =
        platform::di::Inject<platform::DevToolController*, Timer::QuestResetTimerService&,
                             const QuestsCollectionIdContainer&, TrophyRoad::TrophyRoadPointsService&,
                             QuestsProvider&, QuestsContainer&, QuestsStateUpdater&, QuestStateHandler&>;

    QuestsDevToolHandler(platform::DevToolController* controller,
                         Timer::QuestResetTimerService& questResetTimerService,
                         const QuestsCollectionIdContainer& questsCollectionIdContainer,
                         TrophyRoad::TrophyRoadPointsService& trophyRoadPointsService,
                         QuestsProvider& questsProvider, QuestsContainer& questsContainer,
                         QuestsStateUpdater& questsStateUpdater, QuestStateHandler& questStateHandler);

    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    static constexpr std::array<int, 4> _pointsToAdd{-50, -25, 25, 50};
    static constexpr std::array<EQuestState, 3> _questStates{EQuestState::AVAILABLE, EQuestState::COMPLETED,
                                                             EQuestState::COLLECTED};

    void DrawQuests(platform::IDevToolGui& gui, const std::string& questTypeId);
    void DrawPoints(platform::IDevToolGui& gui, const std::string& questTypeId);

    Timer::QuestResetTimerService& _questResetTimerService;
    TrophyRoad::TrophyRoadPointsService& _trophyRoadPointsService;
    QuestsProvider& _questsProvider;
    QuestsContainer& _questsContainer;
    QuestsStateUpdater& _questsStateUpdater;
    QuestStateHandler& _questStateHandler;
    std::vector<std::string> _questTypeIds;
    int _selectedQuestTypeId = 0;
};

}  // namespace Dravik::Quests
