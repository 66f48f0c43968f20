// Turns the battle pass sheet into the catalogue, all or nothing: the progressions, then the endless
// rewards, then the season definitions are built and checked, and only a sheet that passes every
// check reaches the catalogue (which is left alone when it already holds an equal balance). A page
// without rows is a warning and a false result; a failed check throws std::logic_error naming the
// row, which reaches the sheet pipeline. Besides each row's own checks, a duplicate id within a page
// and a reward the economy cannot turn into a shown and granted record refuse the sheet, since the
// catalogue could not be used with either. Ids compare exactly.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassCatalogConfig.h"
#include "quests/battle_pass/sheet/BattlePassSheetContainer.h"

namespace brevok::BattlePass::BalanceSheets {

class BaseBattlePassSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<Data::BattlePassSheetContainer> {
public:
    platform::Task<bool> TryProcess(Data::BattlePassSheetContainer& container) override;
    // TryProcess's work without the task.
    bool Process(const Data::BattlePassSheetContainer& container);

protected:
    [[nodiscard]] virtual BattlePassCatalogConfig& GetCatalogConfig() = 0;
    // Whether the economy turns the reward into a record it can show and grant.
    [[nodiscard]] virtual bool IsConvertible(const project::Rewards::BaseRewardData& reward) = 0;

private:
    BattlePassCatalogConfig::Progressions_t BuildProgressions(
        const Data::BattlePassSheetContainer& container);
    BattlePassCatalogConfig::EndlessRewards_t BuildEndlessRewards(
        const Data::BattlePassSheetContainer& container);
    BattlePassCatalogConfig::Seasons_t BuildSeasons(
        const Data::BattlePassSheetContainer& container,
        const BattlePassCatalogConfig::Progressions_t& progressions,
        const BattlePassCatalogConfig::EndlessRewards_t& endlessRewards);
    // The cell's reward when it is made and convertible, else null.
    project::Rewards::RewardDataPtr CreateReward(const project::Rewards::RewardSheetData& cell);
};

}  // namespace brevok::BattlePass::BalanceSheets

namespace brevok::BattlePass::BalanceSheets::CsvSheets {

class BattlePassCsvSheetParsingProcessor final : public BaseBattlePassSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<BattlePassCatalogConfig&, project::Rewards::RewardsEntitiesProvider&>;
    BattlePassCsvSheetParsingProcessor(BattlePassCatalogConfig& config,
                                       project::Rewards::RewardsEntitiesProvider& rewards)
        : _config(config), _rewards(rewards) {}

protected:
    BattlePassCatalogConfig& GetCatalogConfig() override { return _config; }
    bool IsConvertible(const project::Rewards::BaseRewardData& reward) override;

private:
    BattlePassCatalogConfig& _config;
    project::Rewards::RewardsEntitiesProvider& _rewards;
};

class BattlePassCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<Data::BattlePassSheetContainer,
                                                   BattlePassCsvSheetParsingProcessor> {
public:
    explicit BattlePassCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("BattlePassCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::BattlePass::BalanceSheets::CsvSheets
