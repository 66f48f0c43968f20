// An immutable snapshot of one quest, what the quest views draw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quests/library/config/LocalizedStringReference.h"
#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/model/EQuestState.h"

namespace Dravik::Quests {

// Holds plain values copied from a quest at one moment, so a view can draw it without reaching
// back into the live quest. There are no setters, and a later change of state or count does not
// show here; a fresh snapshot has to be extracted. The constructor takes its strings and the list
// by value and moves them into the fields.
class QuestData {
public:
    QuestData(std::string id, EQuestState questState, int totalRequirements, int completedRequirements,
              std::string descriptionTerm, int rewardsAmount, std::string questsCollectionId,
              LocalizedStringReference localizedGoUnavailable,
              std::vector<std::shared_ptr<BaseQuestClickData>> quesClickData)
        : _id(std::move(id)),
          _questState(questState),
          _totalRequirements(totalRequirements),
          _completedRequirements(completedRequirements),
          _descriptionTerm(std::move(descriptionTerm)),
          _rewardsAmount(rewardsAmount),
          _questsCollectionId(std::move(questsCollectionId)),
          _localizedGoUnavailable(std::move(localizedGoUnavailable)),
          _quesClickData(std::move(quesClickData)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] EQuestState QuestState() const { return _questState; }
    [[nodiscard]] int TotalRequirements() const { return _totalRequirements; }
    // May exceed TotalRequirements, because counts have no upper bound; a view that draws a ratio
    // must allow for that.
    [[nodiscard]] int CompletedRequirements() const { return _completedRequirements; }
    [[nodiscard]] const std::string& DescriptionTerm() const { return _descriptionTerm; }
    [[nodiscard]] int RewardsAmount() const { return _rewardsAmount; }
    [[nodiscard]] const std::string& QuestsCollectionId() const { return _questsCollectionId; }
    [[nodiscard]] const LocalizedStringReference& LocalizedGOUnavailable() const {
        return _localizedGoUnavailable;
    }
    // The list belongs to the snapshot, but its entries are shared pointers, so copying a snapshot
    // copies the pointers and not the click data behind them.
    [[nodiscard]] const std::vector<std::shared_ptr<BaseQuestClickData>>& QuesClickData() const {
        return _quesClickData;
    }

private:
    std::string _id;
    EQuestState _questState;
    int _totalRequirements;
    int _completedRequirements;
    std::string _descriptionTerm;
    int _rewardsAmount;
    std::string _questsCollectionId;
    LocalizedStringReference _localizedGoUnavailable;
    std::vector<std::shared_ptr<BaseQuestClickData>> _quesClickData;
};

}  // namespace Dravik::Quests
