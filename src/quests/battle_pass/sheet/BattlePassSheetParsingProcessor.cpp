/*
 * Turns the parsed sheet pages into catalogue definitions and installs them as one balance.
 * Progressions and endless rewards are built first, because the seasons refer to them by id and
 * are checked against the built lists. A missing page gives a warning and false, while bad content
 * throws std::logic_error. Both happen before the catalogue is touched, so a refused sheet leaves
 * the previous balance in place. Rewards pass through a conversion check that the CSV variant
 * answers with its rewards parser.
 */
#include "quests/battle_pass/sheet/BattlePassSheetParsingProcessor.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "app/time/DateTimeExtensions.h"
#include "battle/rewards/RewardsSheetDataConverter.h"
#include "platform/core/Log.h"

namespace brevok::BattlePass::BalanceSheets {

namespace {

using Container = Data::BattlePassSheetContainer;

// An empty string counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// Being noreturn, it lets callers use the checked values straight after the test without an else
// branch.
[[noreturn]] void Refuse(const std::string& message) {
    throw std::logic_error(message);
}

// A page's ids must be unique: the catalogue indexes every array by id.
template <class Row>
void RequireUniqueIds(const std::vector<Row>& rows, const char* page) {
    std::set<std::string, std::less<>> seen;
    for (const Row& row : rows) {
        // insert reports false for an id already in the set, so the second row with that id causes
        // the refusal.
        if (!seen.insert(row.Id).second) {
            Refuse(fmt::format("Battle Pass sheet page '{}' has the id '{}' twice", page, row.Id));
        }
    }
}

}  // namespace

// Does its work without suspending; a refusal thrown by Process leaves through the task to whoever
// awaits it.
platform::Task<bool> BaseBattlePassSheetParsingProcessor::TryProcess(Container& container) {
    co_return Process(container);
}

bool BaseBattlePassSheetParsingProcessor::Process(const Container& container) {
    // One empty page is enough to reject the sheet, for example when configs and seasons have rows
    // but endless_rewards has none.
    if (container.configs.empty() || container.seasons.empty() || container.endless_rewards.empty()) {
        platform::Log::Warning("BaseBattlePassSheetParsingProcessor", "TryProcess",
                               "Battle Pass sheets are not valid");
        return false;
    }
    BattlePassCatalogConfig::Progressions_t progressions = BuildProgressions(container);
    BattlePassCatalogConfig::EndlessRewards_t endless = BuildEndlessRewards(container);
    // Has to come after the other two builds, whose results supply the ids it accepts.
    BattlePassCatalogConfig::Seasons_t seasons = BuildSeasons(container, progressions, endless);
    BattlePassCatalogConfig& catalog = GetCatalogConfig();
    // A sheet equal to the current balance is not installed again, but it still counts as
    // processed and returns true.
    if (!catalog.HasSameBalance(seasons, progressions, endless)) {
        catalog.SetBalance(std::move(seasons), std::move(progressions), std::move(endless));
    }
    return true;
}

// Returns null for a cell that cannot be used and leaves the refusal to the caller, which knows
// the row to name.
project::Rewards::RewardDataPtr BaseBattlePassSheetParsingProcessor::CreateReward(
    const project::Rewards::RewardSheetData& cell) {
    project::Rewards::RewardDataPtr reward;
    try {
        reward = project::Rewards::RewardsSheetDataConverter::CreateRewardData(cell);
    } catch (const std::invalid_argument& error) {
        // The converter's own reason is logged here because the caller's refusal names only the
        // row.
        platform::Log::Error("BaseBattlePassSheetParsingProcessor", "CreateReward", error.what());
        return nullptr;
    }
    if (reward == nullptr) {
        return nullptr;
    }
    // A reward can be built from its cell and still have no form the game can show or grant, so it
    // is tested now rather than at claim time.
    if (!IsConvertible(*reward)) {
        platform::Log::Error("BaseBattlePassSheetParsingProcessor", "CreateReward",
                             fmt::format("reward {} with id '{}' cannot be shown or granted",
                                         reward->ClassName(), reward->RewardId()));
        return nullptr;
    }
    return reward;
}

BattlePassCatalogConfig::Progressions_t BaseBattlePassSheetParsingProcessor::BuildProgressions(
    const Container& container) {
    RequireUniqueIds(container.seasons, "seasons");
    BattlePassCatalogConfig::Progressions_t progressions;
    progressions.reserve(container.seasons.size());
    for (const Container::ProgressionRow& row : container.seasons) {
        // Each progression needs at least its starting level.
        if (row.elements.empty()) {
            Refuse("Battle Pass progression '" + row.Id + "' has no levels");
        }
        std::vector<BattlePassLevelDefinition> levels;
        levels.reserve(row.elements.size());
        for (std::size_t i = 0; i < row.elements.size(); ++i) {
            const Container::LevelElement& element = row.elements[i];
            // Points are running totals: the first level costs 0 and each later one must be
            // strictly higher. Totals 0, 100, 250 pass; 0, 100, 100 is refused at index 2, because
            // 100 is not greater than 100.
            const bool pointsOk = i == 0 ? element.unlock.points == 0
                                         : element.unlock.points > row.elements[i - 1].unlock.points;
            // The level cell must equal the row's zero-based index, so 0, 1, 2 passes, while 0, 2
            // is refused at index 1 with a message naming level 2.
            if (element.level != static_cast<int>(i) || element.unlock.Hard < 0 || !pointsOk) {
                Refuse(
                    fmt::format("Battle Pass progression '{}' has invalid level {}", row.Id, element.level));
            }
            project::Rewards::RewardDataPtr free = CreateReward(element.rewards.free);
            project::Rewards::RewardDataPtr premium = CreateReward(element.rewards.premium);
            // Both tracks need a usable reward at every level; an empty slot is not accepted.
            if (free == nullptr || premium == nullptr) {
                Refuse(fmt::format("Battle Pass progression '{}' has invalid reward at level {}", row.Id,
                                   element.level));
            }
            // The level number is not passed on: from here a level is known by its position, which
            // the index check above has made reliable.
            levels.emplace_back(element.unlock.points, element.unlock.Hard, std::move(free),
                                std::move(premium));
        }
        progressions.emplace_back(row.Id, std::move(levels));
    }
    return progressions;
}

BattlePassCatalogConfig::EndlessRewards_t BaseBattlePassSheetParsingProcessor::BuildEndlessRewards(
    const Container& container) {
    RequireUniqueIds(container.endless_rewards, "endless_rewards");
    BattlePassCatalogConfig::EndlessRewards_t endless;
    endless.reserve(container.endless_rewards.size());
    for (const Container::EndlessRewardRow& row : container.endless_rewards) {
        // Points below 1 skip the conversion and give null, so a bad threshold and a bad reward
        // end in the same refusal.
        project::Rewards::RewardDataPtr reward = row.unlock.points >= 1 ? CreateReward(row.reward) : nullptr;
        if (reward == nullptr) {
            Refuse("Battle Pass endless reward '" + row.Id + "' is invalid");
        }
        endless.emplace_back(row.Id, row.unlock.points, std::move(reward));
    }
    return endless;
}

BattlePassCatalogConfig::Seasons_t BaseBattlePassSheetParsingProcessor::BuildSeasons(
    const Container& container, const BattlePassCatalogConfig::Progressions_t& progressions,
    const BattlePassCatalogConfig::EndlessRewards_t& endlessRewards) {
    RequireUniqueIds(container.configs, "configs");
    // Ids are gathered into sets so that each content binding can be checked by lookup.
    std::set<std::string, std::less<>> progressionIds;
    for (const BattlePassProgressionDefinition& progression : progressions) {
        progressionIds.insert(progression.Id());
    }
    std::set<std::string, std::less<>> endlessIds;
    for (const BattlePassEndlessRewardDefinition& endless : endlessRewards) {
        endlessIds.insert(endless.Id());
    }
    BattlePassCatalogConfig::Seasons_t seasons;
    seasons.reserve(container.configs.size());
    for (const Container::SeasonConfigRow& row : container.configs) {
        app::DateTime anchor;
        // Parsing comes first and fills anchor. A duration of 0 is accepted, since it selects the
        // month-end rule below; only negative values are refused.
        if (!app::DateTimeExtensions::TryParseFromSerializableString(row.timing.anchor, anchor) ||
            row.timing.duration < 0 || row.available_from_level < 0 || IsBlank(row.product_id) ||
            row.elements.empty()) {
            Refuse("Battle Pass config '" + row.Id + "' is invalid");
        }
        std::vector<BattlePassSeasonDefinition::ContentBinding> contents;
        contents.reserve(row.elements.size());
        for (std::size_t i = 0; i < row.elements.size(); ++i) {
            const Data::ContentBindingData& binding = row.elements[i].seasons;
            // Every content entry must point to an existing progression and endless reward and
            // carry a title, so the finished catalogue has no dangling ids.
            if (!progressionIds.contains(binding.season_id) ||
                !endlessIds.contains(binding.endless_reward_id) || IsBlank(binding.title_loc)) {
                Refuse(fmt::format("Battle Pass config '{}' has invalid content at index {}", row.Id, i));
            }
            contents.emplace_back(binding.season_id, binding.endless_reward_id, binding.title_loc);
        }
        // Keeps the parsed ticks and only marks them as UTC: an anchor parsed as 10:00 stays 10:00
        // and is not shifted from local time.
        const app::DateTime utc(anchor.Ticks(), app::DateTimeKind::Utc);
        // The duration cell also picks the type: 30 gives Days with 30, while 0 gives
        // UntilMonthEnd with 0. The anchor is stored as text rewritten from the parsed value, not
        // as the raw cell.
        seasons.emplace_back(row.Id, app::DateTimeExtensions::ToSerializableString(utc),
                             row.available_from_level, row.product_id,
                             row.timing.duration != 0 ? EBattlePassSeasonDurationType::Days
                                                      : EBattlePassSeasonDurationType::UntilMonthEnd,
                             row.timing.duration, std::move(contents));
    }
    return seasons;
}

}  // namespace brevok::BattlePass::BalanceSheets

namespace brevok::BattlePass::BalanceSheets::CsvSheets {

// A trial conversion: only the yes or no is used, and the filled record is dropped.
bool BattlePassCsvSheetParsingProcessor::IsConvertible(const project::Rewards::BaseRewardData& reward) {
    project::Rewards::RewardEntityData record;
    return _rewards.TryParseReward(reward, record);
}

}  // namespace brevok::BattlePass::BalanceSheets::CsvSheets
