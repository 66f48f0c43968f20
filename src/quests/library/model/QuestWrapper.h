// One spawned quest: its own copy of its config, its requirements with their saved counts, its
// collected flag, whether its unlock conditions hold, and its state. Nothing is loaded until Load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "quests/library/config/QuestConfig.h"
#include "quests/library/model/EQuestState.h"
#include "quests/library/model/QuestRequirementWrapper.h"

namespace Dravik::Quests {

class QuestsDataSaver;

class QuestWrapper {
public:
    QuestWrapper(QuestConfig questConfig, std::string questsCollectionId, QuestsDataSaver& saver);
    QuestWrapper(const QuestWrapper&) = delete;
    QuestWrapper& operator=(const QuestWrapper&) = delete;

    [[nodiscard]] const std::string& Id() const { return _questConfig.Id(); }
    [[nodiscard]] int Weight() const { return _questConfig.Weight(); }
    [[nodiscard]] int TrophyRewardAmount() const { return _questConfig.TrophyRewardAmount(); }
    [[nodiscard]] const LocalizedStringReference& LocalizedGOUnavailable() const {
        return _questConfig.LocalizedGOUnavailable();
    }
    [[nodiscard]] const LocalizedStringReference& LocalizedDescription() const {
        return _questConfig.LocalizedDescription();
    }
    [[nodiscard]] const std::string& QuestsCollectionId() const { return _questsCollectionId; }
    [[nodiscard]] EQuestState QuestState() const { return _questState; }
    [[nodiscard]] bool IsCollected() const { return _isCollected; }
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] const std::vector<std::shared_ptr<BaseQuestClickData>>& QuestClickData() const {
        return _questClickData;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<BaseQuestTargetData>>& Targets() const {
        return _targets;
    }
    // The requirements in config order; the wrappers live as long as the quest.
    [[nodiscard]] const std::vector<std::unique_ptr<QuestRequirementWrapper>>& QuestRequirementsToComplete()
        const {
        return _questRequirementsToComplete;
    }

    // Takes the config's targets and requirements (null entries skipped; each requirement loads its
    // count), then the collected flag; a missing or unreadable flag resets the quest.
    void Load();
    // Every count to 0 (saved), not collected, state NONE with no state event; then ResetData. The
    // stored flag is left for the next state change to rewrite.
    void Reset();
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    // Sets the state; collected follows (state is COLLECTED) and the flag is saved.
    void ChangeState(EQuestState questState);

    // This quest, at the end of every Reset.
    platform::Event<QuestWrapper&> ResetData;

private:
    QuestConfig _questConfig;
    std::string _questsCollectionId;
    QuestsDataSaver& _saver;
    std::vector<std::shared_ptr<BaseQuestClickData>> _questClickData;
    std::vector<std::shared_ptr<BaseQuestTargetData>> _targets;
    std::vector<std::unique_ptr<QuestRequirementWrapper>> _questRequirementsToComplete;
    bool _isCollected = false;
    bool _isEnabled = true;
    EQuestState _questState = EQuestState::NONE;
};

}  // namespace Dravik::Quests
