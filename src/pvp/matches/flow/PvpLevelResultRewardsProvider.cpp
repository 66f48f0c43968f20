/*
 * Turns the amounts drawn by the rewards controller into reward records, in a fixed order: soft
 * first, score second, then the booster on a win. Nothing is cached, so a second call draws again
 * and may give other amounts; a caller that shows and pays the same reward should keep the
 * returned list.
 */
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/core/Log.h"
#include "pvp/matches/flow/PvpLevelRewardsController.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterPlacementsConfig.h"

namespace brevok::Pvp {

namespace {

using project::Rewards::RewardEntityData;

constexpr const char* Prefix = "PvpLevelResultRewardsProvider->CreateRewardsSnapshot: ";

// Never returns, so the code after each check can count on a filled record.
void Fail(const char* what) {
    throw std::logic_error(std::string(Prefix) + what);
}

}  // namespace

std::vector<RewardEntityData> PvpLevelResultRewardsProvider::GetWinRewards() {
    const int soft = _rewards.GetSoftRewardForWin();
    const int score = _rewards.GetScoreForWin();
    // Both slots exist up front because the parser writes into them in place; the booster is
    // appended only once it has been built.
    std::vector<RewardEntityData> rewards(2);
    if (!_entities.TryParseCurrencyReward(SoftId, soft, rewards[0])) {
        Fail("failed to create pvp win soft reward");
    }
    if (!_entities.TryParseCurrencyReward(ScoresId, score, rewards[1])) {
        Fail("failed to create pvp win score reward");
    }
    const Boosters::BoosterConfig* booster = nullptr;
    if (!_boosters.TryGetBoosterConfigByPlacement(Boosters::EBoosterPlacement::PVP_LEVEL_WIN, booster) ||
        booster == nullptr) {
        // The win still pays its soft and score.
        platform::Log::Error("PvpLevelResultRewardsProvider", "CreateRewardsSnapshot",
                             "missing booster config for placement PVP_LEVEL_WIN");
        return rewards;
    }
    RewardEntityData boosterReward;
    // Exactly one booster is given. A config that is found but cannot be turned into a reward
    // throws, whereas a missing config only shortens the list.
    if (!_entities.TryParseSkinsBoosterReward(booster->Id(), 1, boosterReward)) {
        Fail("failed to create pvp win booster reward");
    }
    rewards.push_back(std::move(boosterReward));
    return rewards;
}

std::vector<RewardEntityData> PvpLevelResultRewardsProvider::GetLoseRewards() {
    const int soft = _rewards.GetSoftRewardForLose();
    const int drawn = _rewards.GetScoreForLose();
    std::vector<RewardEntityData> rewards(2);
    if (!_entities.TryParseCurrencyReward(SoftId, soft, rewards[0])) {
        Fail("failed to create pvp lose soft reward");
    }
    // Reward records never hold a negative amount, so the record is built for the amount lost and
    // then turned into the loss.
    if (!_entities.TryParseCurrencyReward(ScoresId, std::abs(drawn), rewards[1])) {
        Fail("failed to create pvp lose score reward");
    }
    // A draw of 15 or of -15 builds a record for 15 and ends as -15; a draw of 0 stays 0.
    rewards[1].RewardAmount = -std::abs(drawn);
    return rewards;
}

}  // namespace brevok::Pvp
