/*
 * Turns the parsed booster pages into balance on the configs, rewards first and placements after.
 * Each reward row is matched to its config, checked as a whole and only then written with a single
 * SetBalance; a row that fails is logged and skipped while the others go on. The base class leaves
 * the config lookup to its subclass, and the one here looks in a collection.
 */
#include "skins/boosters/sheet/BoostersSheetParsingProcessor.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterPlacementsConfig.h"

namespace brevok::Boosters {

// Returns true even when rows were refused or the placements page was empty; such problems show in
// the log and do not fail the processing.
platform::Task<bool> BaseBoostersSheetParsingProcessor::TryProcess(BoostersSheetContainer& container) {
    ParseBoostersConfigs(container);
    ParseBoostersPlacements(container);
    co_return true;
}

// Returns the first problem found as text, or an empty string when the row may be applied. A row
// without elements passes as long as rolls_count.min is not negative.
std::string BaseBoostersSheetParsingProcessor::CheckRow(const BoostersSheetContainer::BoosterRewardsRow& row) {
    int guaranteed = 0;
    for (std::size_t i = 0; i < row.elements.size(); ++i) {
        const BoostersSheetContainer::RewardData& reward = row.elements[i].reward;
        // 0..0 and 5..5 pass, 5..3 fails. The maximum needs no test of its own against 0, since it
        // may not be below a minimum that is at least 0.
        if (reward.amount.min < 0 || reward.amount.min > reward.amount.max) {
            return fmt::format("elements[{}].reward.amount {}..{} is not a range from 0 up", i, reward.amount.min,
                               reward.amount.max);
        }
        if (reward.weight < 0) {
            return fmt::format("elements[{}].reward.weight {} is below 0", i, reward.weight);
        }
        if (reward.pity_timer == 1) {
            ++guaranteed;
        }
    }
    // Each reward with pity_timer 1 needs a roll of its own even in the smallest opening. Three of
    // them with rolls_count 2..4 refuse the row, because 2 is below 3 although 4 would hold them.
    if (row.rolls_count.min < guaranteed) {
        return fmt::format("rolls_count.min {} is below its {} rewards of pity_timer 1", row.rolls_count.min,
                           guaranteed);
    }
    return {};
}

void BaseBoostersSheetParsingProcessor::ParseBoostersConfigs(const BoostersSheetContainer& container) {
    for (const BoostersSheetContainer::BoosterRewardsRow& row : container.rewards) {
        ParseBoosterRow(row);
    }
}

void BaseBoostersSheetParsingProcessor::ParseBoosterRow(const BoostersSheetContainer::BoosterRewardsRow& row) {
    BoosterConfig* config = GetBoosterConfig(row.Id);
    // An id without a config is skipped with a warning; rows fill configs that exist and do not
    // create new ones.
    if (config == nullptr) {
        platform::Log::Warning("BaseBoostersSheetParsingProcessor", "ParseBoosterRow",
                               "BoosterConfig not found for id: " + row.Id);
        return;
    }
    // Checked before anything is written, so a refused row leaves the config untouched and not
    // half updated.
    if (const std::string problem = CheckRow(row); !problem.empty()) {
        platform::Log::Error("BaseBoostersSheetParsingProcessor", "ParseBoosterRow",
                             "row of booster " + row.Id + " refused: " + problem + "; its definition keeps its values");
        return;
    }
    std::vector<BoosterDropRewardData> rewards;
    rewards.reserve(row.elements.size());
    for (const BoostersSheetContainer::Element& element : row.elements) {
        const BoostersSheetContainer::RewardData& reward = element.reward;
        rewards.emplace_back(reward.type, reward.id, reward.amount, reward.weight, reward.pity_timer);
    }
    config->SetBalance(row.style_id, BoosterDropsData(row.rolls_count, std::move(rewards)));
}

void BaseBoostersSheetParsingProcessor::ParseBoostersPlacements(const BoostersSheetContainer& container) {
    // Leaving here means SetBalance is not called with an empty list, so an empty page does not
    // touch the placements config.
    if (container.placements.empty()) {
        platform::Log::Info("BaseBoostersSheetParsingProcessor", "ParseBoostersPlacements",
                            "Booster placements sheet is empty");
        return;
    }
    // Rows are handed over in sheet order and in one call, with no check here for repeated
    // placements or for booster ids that have no config.
    std::vector<BoosterPlacementData> placements;
    placements.reserve(container.placements.size());
    for (const BoostersSheetContainer::BoosterPlacementRow& row : container.placements) {
        placements.emplace_back(row.Id, row.booster_id);
    }
    GetPlacementsConfig().SetBalance(std::move(placements));
}

// An unknown id gives null, which ParseBoosterRow turns into its warning. Asking the collection
// first means the lookup runs only for ids it contains.
BoosterConfig* BoostersCsvSheetParsingProcessor::GetBoosterConfig(const std::string& boosterId) {
    return _collection.ContainsBoosterConfig(boosterId) ? _collection.FindBoosterConfig(boosterId) : nullptr;
}

}  // namespace brevok::Boosters
