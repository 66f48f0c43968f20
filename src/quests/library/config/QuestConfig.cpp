/*
 * Implements how a quest's config is updated and copied. Balance values are overwritten in place,
 * requirements are replaced only when their content differs, and Clone detaches a quest from its
 * source by duplicating the shared plug-in entries.
 */
#include "quests/library/config/QuestConfig.h"

namespace Dravik::Quests {

namespace {

// Keeps length and order, nulls included, so an index means the same entry in both lists.
template <class T>
std::vector<std::shared_ptr<T>> CloneAll(const std::vector<std::shared_ptr<T>>& entries) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(entries.size());
    for (const auto& entry : entries) {
        copies.push_back(entry == nullptr ? nullptr : entry->Clone());
    }
    return copies;
}

}  // namespace

QuestConfig::QuestConfig(std::string id, bool isActive, int weight, int trophyRewardAmount,
                         Targets targetData, Requirements requirementsToComplete,
                         ClickBehaviours questClickBehaviours,
                         LocalizedStringReference localizedGOUnavailable,
                         LocalizedStringReference localizedDescription)
    : _id(std::move(id)),
      _isActive(isActive),
      _weight(weight),
      _trophyRewardAmount(trophyRewardAmount),
      _targetData(std::move(targetData)),
      _requirementsToComplete(std::move(requirementsToComplete)),
      _questClickBehaviours(std::move(questClickBehaviours)),
      _localizedGOUnavailable(std::move(localizedGOUnavailable)),
      _localizedDescription(std::move(localizedDescription)) {}

void QuestConfig::SetBalance(bool isActive, int weight, int trophyRewardAmount) {
    _isActive = isActive;
    _weight = weight;
    _trophyRewardAmount = trophyRewardAmount;
}

void QuestConfig::SetRequirementsToComplete(Requirements requirements) {
    if (!IsSameRequirements(requirements)) {
        _requirementsToComplete = std::move(requirements);
    }
}

bool QuestConfig::IsSameRequirements(const Requirements& other) const {
    if (other.size() != _requirementsToComplete.size()) {
        return false;
    }
    for (std::size_t i = 0; i < other.size(); ++i) {
        const auto& stored = _requirementsToComplete[i];
        // A null counts as a difference even against another null: stored [A, null] compared with
        // [A, null] fails at index 1, and SetRequirementsToComplete then replaces the list. Two
        // empty lists are equal.
        if (stored == nullptr || other[i] == nullptr || !stored->Equals(other[i].get())) {
            return false;
        }
    }
    return true;
}

QuestConfig QuestConfig::Clone() const {
    // This plain copy still shares the plug-in objects through their shared pointers; the next
    // three assignments end that. A further list of shared entries would need its own assignment
    // here.
    QuestConfig copy = *this;
    copy._targetData = CloneAll(_targetData);
    copy._requirementsToComplete = CloneAll(_requirementsToComplete);
    copy._questClickBehaviours = CloneAll(_questClickBehaviours);
    return copy;
}

}  // namespace Dravik::Quests
