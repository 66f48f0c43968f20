/*
 * Works out the chances in two stages: it first counts the guaranteed rows and sums the weights,
 * then turns each row into a percentage. The check on the minimum rolls sits between them, because
 * the formula relies on there being no negative number of free rolls.
 */
#include "skins/boosters/BoosterInfoDropChanceCalculator.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace brevok::Boosters {

namespace {

float CalculateRewardChancePercent(const BoosterDropRewardData& row, const BoosterRange& rolls, int guaranteed,
                                   float totalWeight) {
    if (row.PityTimer() == 1) {
        return 100.0f;
    }
    if (row.Weight() <= 0 || totalWeight <= 0.0f) {
        return 0.0f;
    }
    // q is the chance that one free roll misses this row, and q to the power of the free rolls is
    // the chance that all miss. With weight 30 of 100, 2 to 3 rolls and 1 guaranteed row, q is
    // 0.7; the chances are 0.3 and 0.51, and their mean gives 40.5 percent.
    const float q = 1.0f - static_cast<float>(row.Weight()) / totalWeight;
    float sum = 0.0f;
    int counts = 0;
    for (int n = rolls.min; n <= rolls.max; ++n) {
        const auto exponent = static_cast<float>(n - guaranteed);
        sum += 1.0f - static_cast<float>(std::pow(static_cast<double>(q), static_cast<double>(exponent)));
        ++counts;
    }
    // A range whose min is above its max runs no loop step, and the count test then avoids
    // dividing by zero.
    return counts == 0 ? 0.0f : 100.0f * sum / static_cast<float>(counts);
}

}  // namespace

std::vector<float> BoosterInfoDropChanceCalculator::Calculate(const BoosterRange& rollsCountRange,
                                                              std::span<const BoosterDropRewardData> rewards) {
    const int guaranteed = GetGuaranteedRewardsCount(rewards);
    if (rollsCountRange.min < guaranteed) {
        throw std::logic_error("Booster info has " + std::to_string(guaranteed) + " guaranteed rewards but only " +
                               std::to_string(rollsCountRange.min) + " rolls");
    }
    const float totalWeight = GetTotalPositiveWeight(rewards);
    std::vector<float> chances;
    chances.reserve(rewards.size());
    for (const BoosterDropRewardData& row : rewards) {
        chances.push_back(CalculateRewardChancePercent(row, rollsCountRange, guaranteed, totalWeight));
    }
    return chances;
}

int BoosterInfoDropChanceCalculator::GetGuaranteedRewardsCount(std::span<const BoosterDropRewardData> rewards) {
    int count = 0;
    for (const BoosterDropRewardData& row : rewards) {
        if (row.PityTimer() == 1) {
            ++count;
        }
    }
    return count;
}

float BoosterInfoDropChanceCalculator::GetTotalPositiveWeight(std::span<const BoosterDropRewardData> rewards) {
    float total = 0.0f;
    for (const BoosterDropRewardData& row : rewards) {
        // Rows of pity limit 1 add their positive weight here too.
        if (row.Weight() > 0) {
            total += static_cast<float>(row.Weight());
        }
    }
    return total;
}

}  // namespace brevok::Boosters
