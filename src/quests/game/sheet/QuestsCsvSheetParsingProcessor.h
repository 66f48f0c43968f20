// Applies the quests sheet to the shipped collections and trophy roads: the daily then the weekly
// quest page, then the daily then the weekly road page, rows in page order. A quest row sets its
// quest's balance and requirements (an equal list keeps the quest's own); a road row its reward's
// threshold and items. A row whose id the collection lacks is skipped with a warning. A factory's
// error leaves at once: what was applied stays, the rest keeps its values, and the error reaches
// the sheet pipeline.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "quests/game/sheet/QuestsSheetContainer.h"
#include "quests/game/sheet/QuestsSheetFactories.h"

namespace Dravik::Quests {
class QuestConfig;
class QuestsCollectionConfigs;
namespace TrophyRoad {
class TrophyRoadConfigs;
class TrophyRoadRewardConfig;
}  // namespace TrophyRoad
}  // namespace Dravik::Quests

namespace Dravik::Quests::BalanceSheets {

class BaseQuestsBalanceSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<QuestsSheetContainer> {
public:
    struct CollectionsKeys {
        static constexpr const char* daily_quest = "daily_quest";
        static constexpr const char* weekly_quest = "weekly_quest";
    };

    // Always completes with true unless a factory raises.
    platform::Task<bool> TryProcess(QuestsSheetContainer& container) override;
    // Applies the pages synchronously (TryProcess's work).
    void Apply(const QuestsSheetContainer& container);

protected:
    [[nodiscard]] virtual TrophyRoad::TrophyRoadRewardConfig* GetTrophyRoadRewardConfig(
        const std::string& collectionId, const std::string& rewardId) = 0;
    [[nodiscard]] virtual QuestConfig* GetQuestConfig(const std::string& collectionId,
                                                      const std::string& questId) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseRequirementData> CreateRequirementData(
        const std::string& type, int amount, const std::string& data) = 0;
    [[nodiscard]] virtual std::shared_ptr<const TrophyRoad::BaseTrophyRoadRewardData>
    CreateTrophyRoadRewardData(const std::string& type, const std::string& id, int amount) = 0;

private:
    void ParseQuest(const std::string& collectionId, const QuestsSheetContainer::QuestRow& row);
    void ParseTrophyRoad(const std::string& collectionId, const QuestsSheetContainer::TrophyroadRow& row);
};

}  // namespace Dravik::Quests::BalanceSheets

namespace Dravik::Quests::BalanceSheets::CsvSheets {

class QuestsCsvSheetParsingProcessor final : public BaseQuestsBalanceSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<TrophyRoad::TrophyRoadConfigs&, QuestsCollectionConfigs&,
                                        const brevok::Quests::BalanceSheets::IQuestRequirementsDataFactory&,
                                        const brevok::Quests::BalanceSheets::IQuestRewardsDataFactory&>;
    QuestsCsvSheetParsingProcessor(
        TrophyRoad::TrophyRoadConfigs& roads, QuestsCollectionConfigs& collections,
        const brevok::Quests::BalanceSheets::IQuestRequirementsDataFactory& requirements,
        const brevok::Quests::BalanceSheets::IQuestRewardsDataFactory& rewards)
        : _roads(roads), _collections(collections), _requirements(requirements), _rewards(rewards) {}

protected:
    TrophyRoad::TrophyRoadRewardConfig* GetTrophyRoadRewardConfig(const std::string& collectionId,
                                                                  const std::string& rewardId) override;
    QuestConfig* GetQuestConfig(const std::string& collectionId, const std::string& questId) override;
    std::shared_ptr<BaseRequirementData> CreateRequirementData(const std::string& type, int amount,
                                                               const std::string& data) override;
    std::shared_ptr<const TrophyRoad::BaseTrophyRoadRewardData> CreateTrophyRoadRewardData(
        const std::string& type, const std::string& id, int amount) override;

private:
    TrophyRoad::TrophyRoadConfigs& _roads;
    QuestsCollectionConfigs& _collections;
    const brevok::Quests::BalanceSheets::IQuestRequirementsDataFactory& _requirements;
    const brevok::Quests::BalanceSheets::IQuestRewardsDataFactory& _rewards;
};

class QuestsCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<QuestsSheetContainer, QuestsCsvSheetParsingProcessor> {
public:
    explicit QuestsCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("QuestsCsvSheetParser", std::move(config)) {}
};

}  // namespace Dravik::Quests::BalanceSheets::CsvSheets
