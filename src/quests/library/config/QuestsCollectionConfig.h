// A collection of quests (the daily one, the weekly one): its id, reset timer, opening level and
// quests in spawn order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quests/library/config/QuestConfig.h"
#include "quests/library/timer/BaseQuestTimerConfig.h"

namespace Dravik::Quests {

class QuestAvailableLevelConfig {
public:
    QuestAvailableLevelConfig() = default;
    explicit QuestAvailableLevelConfig(int openFromLevelNumber) : _openFromLevelNumber(openFromLevelNumber) {}
    // The absolute campaign level from which the collection is activated.
    [[nodiscard]] int OpenFromLevelNumber() const { return _openFromLevelNumber; }

private:
    int _openFromLevelNumber = 0;
};

class QuestsCollectionConfig {
public:
    QuestsCollectionConfig() = default;
    QuestsCollectionConfig(std::string id,
                           std::shared_ptr<const Timer::BaseQuestTimerConfig> questTimerConfig,
                           QuestAvailableLevelConfig questAvailableLevelConfig,
                           std::vector<QuestConfig> quests);

    [[nodiscard]] const std::string& Id() const { return _id; }
    // Null when the collection has none (its activation then fails).
    [[nodiscard]] const std::shared_ptr<const Timer::BaseQuestTimerConfig>& QuestTimerConfig() const {
        return _questTimerConfig;
    }
    [[nodiscard]] const QuestAvailableLevelConfig& GetQuestAvailableLevelConfig() const {
        return _questAvailableLevelConfig;
    }
    [[nodiscard]] const std::vector<QuestConfig>& Quests() const { return _quests; }
    // For the balance sheet, which changes quests in place.
    [[nodiscard]] std::vector<QuestConfig>& MutableQuests() { return _quests; }

    // The first quest whose id equals questId exactly (case-sensitive); false and null otherwise.
    // The pointer stays valid while the quest list is not resized.
    [[nodiscard]] bool TryGetConfig(const std::string& questId, QuestConfig*& questConfig);

private:
    std::string _id;
    std::shared_ptr<const Timer::BaseQuestTimerConfig> _questTimerConfig;
    QuestAvailableLevelConfig _questAvailableLevelConfig;
    std::vector<QuestConfig> _quests;
};

// Every collection config the game ships, in array order; bound once in the container.
class QuestsCollectionConfigs {
public:
    QuestsCollectionConfigs() = default;
    explicit QuestsCollectionConfigs(std::vector<QuestsCollectionConfig> collections)
        : _collections(std::move(collections)) {}

    [[nodiscard]] const std::vector<QuestsCollectionConfig>& Collections() const { return _collections; }
    [[nodiscard]] std::vector<QuestsCollectionConfig>& MutableCollections() { return _collections; }

private:
    std::vector<QuestsCollectionConfig> _collections;
};

}  // namespace Dravik::Quests
