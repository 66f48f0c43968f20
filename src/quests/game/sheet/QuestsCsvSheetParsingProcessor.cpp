/*
 * Copies parsed sheet rows onto quest and trophy road configs that already exist; a row does not
 * create a config. The base class walks the pages without knowing where configs are stored: it
 * asks a virtual getter for the row's target, builds the row's records through a virtual creator,
 * then writes both to the target. The CSV subclass answers the getters by searching the injected
 * config sets and passes the creators on to the two factories.
 */
#include "quests/game/sheet/QuestsCsvSheetParsingProcessor.h"

#include "platform/core/Log.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/trophy_road/config/TrophyRoadConfig.h"
#include "quests/trophy_road/config/TrophyRoadRewardsData.h"

namespace Dravik::Quests::BalanceSheets {

// The container is held by reference across the coroutine, so it must stay alive until the task
// has run. The body has no co_await, so Apply runs from start to end without suspending.
platform::Task<bool> BaseQuestsBalanceSheetParsingProcessor::TryProcess(QuestsSheetContainer& container) {
    Apply(container);
    co_return true;
}

void BaseQuestsBalanceSheetParsingProcessor::Apply(const QuestsSheetContainer& container) {
    for (const auto& row : container.daily_quests) {
        ParseQuest(CollectionsKeys::daily_quest, row);
    }
    for (const auto& row : container.weekly_quests) {
        ParseQuest(CollectionsKeys::weekly_quest, row);
    }
    // Road pages use the same keys as the quest pages: a road is matched by the id of its quest
    // collection, "daily_quest", not by the page name "daily_trophyroad".
    for (const auto& row : container.daily_trophyroad) {
        ParseTrophyRoad(CollectionsKeys::daily_quest, row);
    }
    for (const auto& row : container.weekly_trophyroad) {
        ParseTrophyRoad(CollectionsKeys::weekly_quest, row);
    }
}

void BaseQuestsBalanceSheetParsingProcessor::ParseQuest(const std::string& collectionId,
                                                        const QuestsSheetContainer::QuestRow& row) {
    QuestConfig* config = GetQuestConfig(collectionId, row.Id);
    // Null means either that no collection has this id or that the collection has no such quest,
    // so the warning names both ids.
    if (config == nullptr) {
        platform::Log::Warning("BaseQuestsBalanceSheetParsingProcessor", "ParseQuest",
                               "config not found for id: " + row.Id + " in collection: " + collectionId);
        return;
    }
    // These values are written before the requirements are built, so an exception from the factory
    // below leaves them applied while the quest keeps its former requirements.
    config->SetBalance(row.is_active, row.weight, row.trophyroad_points);
    QuestConfig::Requirements requirements;
    requirements.reserve(row.elements.size());
    for (const auto& element : row.elements) {
        const RequirementToCompleteData& cell = element.requirement_to_complete;
        requirements.push_back(CreateRequirementData(cell.type, cell.amount, cell.data));
    }
    config->SetRequirementsToComplete(std::move(requirements));
}

void BaseQuestsBalanceSheetParsingProcessor::ParseTrophyRoad(const std::string& collectionId,
                                                             const QuestsSheetContainer::TrophyroadRow& row) {
    TrophyRoad::TrophyRoadRewardConfig* config = GetTrophyRoadRewardConfig(collectionId, row.Id);
    if (config == nullptr) {
        platform::Log::Warning(
            "BaseQuestsBalanceSheetParsingProcessor", "ParseTrophyRoad",
            "reward config not found for id: " + row.Id + " in collection: " + collectionId);
        return;
    }
    // All rewards are built before the config is touched, so an exception at the second of three
    // elements leaves this reward's threshold and items as they were.
    TrophyRoad::TrophyRoadRewardsData::RewardList rewards;
    rewards.reserve(row.elements.size());
    for (const auto& element : row.elements) {
        rewards.push_back(
            CreateTrophyRoadRewardData(element.reward.type, element.reward.id, element.reward.amount));
    }
    config->SetBalance(row.points_to_claim,
                       std::make_shared<TrophyRoad::TrophyRoadRewardsData>(std::move(rewards)));
}

}  // namespace Dravik::Quests::BalanceSheets

namespace Dravik::Quests::BalanceSheets::CsvSheets {

TrophyRoad::TrophyRoadRewardConfig* QuestsCsvSheetParsingProcessor::GetTrophyRoadRewardConfig(
    const std::string& collectionId, const std::string& rewardId) {
    for (auto& road : _roads.MutableRoads()) {
        if (road.CollectionId() == collectionId) {
            TrophyRoad::TrophyRoadRewardConfig* config = nullptr;
            // The first road with this collection id settles the search: if it lacks the reward,
            // the result is null and later roads are not tried.
            return road.TryGetConfig(rewardId, config) ? config : nullptr;
        }
    }
    return nullptr;
}

QuestConfig* QuestsCsvSheetParsingProcessor::GetQuestConfig(const std::string& collectionId,
                                                            const std::string& questId) {
    // Iterating by reference keeps the lookup on the stored collections; with a copy, the returned
    // pointer could outlive the object it points into.
    for (auto& collection : _collections.MutableCollections()) {
        if (collection.Id() == collectionId) {
            QuestConfig* config = nullptr;
            return collection.TryGetConfig(questId, config) ? config : nullptr;
        }
    }
    return nullptr;
}

std::shared_ptr<BaseRequirementData> QuestsCsvSheetParsingProcessor::CreateRequirementData(
    const std::string& type, int amount, const std::string& data) {
    return _requirements.CreateRequirementData(type, amount, data);
}

std::shared_ptr<const TrophyRoad::BaseTrophyRoadRewardData>
QuestsCsvSheetParsingProcessor::CreateTrophyRoadRewardData(const std::string& type, const std::string& id,
                                                           int amount) {
    return _rewards.CreateRewardData(type, id, amount);
}

}  // namespace Dravik::Quests::BalanceSheets::CsvSheets
