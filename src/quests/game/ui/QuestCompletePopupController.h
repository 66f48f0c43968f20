// Announces every quest that becomes COMPLETED with its own "UIQuestCompletePopup", one popup at a
// time in completion order: the next popup is spawned only once the shown one starts hiding.
// Disposing cancels the popup shown and forgets the quests still waiting.
#pragma once

#include <deque>
#include <memory>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}
namespace Dravik::Quests {
class QuestWrapper;
class QuestsStateUpdater;
}  // namespace Dravik::Quests

namespace brevok::Quests {

class QuestCompletePopupController final : public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Dravik::Quests::QuestsStateUpdater&, Menu::IGamePopupDiSpawnService&>;
    QuestCompletePopupController(Dravik::Quests::QuestsStateUpdater& questsStateUpdater,
                                 Menu::IGamePopupDiSpawnService& popupSpawnService);
    ~QuestCompletePopupController() override;
    QuestCompletePopupController(const QuestCompletePopupController&) = delete;
    QuestCompletePopupController& operator=(const QuestCompletePopupController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsProcessingQueue() const { return _isProcessingQueue; }
    [[nodiscard]] int PendingQuests() const { return static_cast<int>(_pendingQuests.size()); }

private:
    void OnQuestStateChanged(Dravik::Quests::QuestWrapper& quest);
    void StartProcessing();
    static platform::Task<void> ProcessQueue(QuestCompletePopupController& self, std::shared_ptr<bool> alive);

    Dravik::Quests::QuestsStateUpdater& _questsStateUpdater;
    Menu::IGamePopupDiSpawnService& _popupSpawnService;
    std::deque<Dravik::Quests::QuestWrapper*> _pendingQuests;
    bool _isProcessingQueue = false;
    platform::CancellationTokenSource _disposeCts;
    platform::SubscriptionId _stateChanged = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace brevok::Quests
