// One quest of a collection: its id, balance values, unlock conditions, requirements and GO actions.
// Entries of the three plug-in arrays are held by shared pointers; Clone copies them all, so a
// spawned quest owns its data and the sheet's later changes to the asset do not reach it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quests/library/config/LocalizedStringReference.h"
#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/model/BaseQuestTargetData.h"
#include "quests/library/model/BaseRequirementData.h"

namespace Dravik::Quests {

class QuestConfig {
public:
    using Requirements = std::vector<std::shared_ptr<BaseRequirementData>>;
    using Targets = std::vector<std::shared_ptr<BaseQuestTargetData>>;
    using ClickBehaviours = std::vector<std::shared_ptr<BaseQuestClickData>>;

    QuestConfig() = default;
    QuestConfig(std::string id, bool isActive, int weight, int trophyRewardAmount, Targets targetData,
                Requirements requirementsToComplete, ClickBehaviours questClickBehaviours,
                LocalizedStringReference localizedGOUnavailable,
                LocalizedStringReference localizedDescription);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int Weight() const { return _weight; }
    [[nodiscard]] int TrophyRewardAmount() const { return _trophyRewardAmount; }
    // Entries may be null (skipped when a quest loads).
    [[nodiscard]] const Targets& TargetData() const { return _targetData; }
    [[nodiscard]] const Requirements& RequirementsToComplete() const { return _requirementsToComplete; }
    [[nodiscard]] const ClickBehaviours& QuestClickBehaviours() const { return _questClickBehaviours; }
    [[nodiscard]] const LocalizedStringReference& LocalizedGOUnavailable() const {
        return _localizedGOUnavailable;
    }
    [[nodiscard]] const LocalizedStringReference& LocalizedDescription() const {
        return _localizedDescription;
    }

    // The balance sheet's values; isActive is stored and read by nothing.
    void SetBalance(bool isActive, int weight, int trophyRewardAmount);
    // Replaces the requirements unless they equal the stored ones, which are then kept as objects.
    void SetRequirementsToComplete(Requirements requirements);
    // True when both arrays have the same length and each stored entry Equals the other's entry at
    // its index (no null on either side).
    [[nodiscard]] bool IsSameRequirements(const Requirements& other) const;

    // A copy whose plug-in entries are copies too (null entries stay null).
    [[nodiscard]] QuestConfig Clone() const;

private:
    std::string _id;
    bool _isActive = true;
    int _weight = 0;
    int _trophyRewardAmount = 0;
    Targets _targetData;
    Requirements _requirementsToComplete;
    ClickBehaviours _questClickBehaviours;
    LocalizedStringReference _localizedGOUnavailable;
    LocalizedStringReference _localizedDescription;
};

}  // namespace Dravik::Quests
