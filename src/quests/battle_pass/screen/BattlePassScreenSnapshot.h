// What every battle-pass view draws: one immutable picture of the pass (season, levels with the
// state of both rewards, progress, premium, the buy-level offer, the endless reward), rebuilt by
// BattlePassScreenController whenever the pass changes. Plain values; a snapshot never changes once
// made, so views may keep a shared pointer to the one they drew.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/time/DateTime.h"
#include "battle/rewards/RewardEntityData.h"
#include "quests/battle_pass/model/BattlePassEnums.h"
#include "quests/battle_pass/progress/BattlePassProgressSegment.h"

namespace brevok::BattlePass {

struct BattlePassRewardData {
    int Level = 0;
    EBattlePassTrack Track = EBattlePassTrack::Free;
    EBattlePassRewardState State = EBattlePassRewardState::Locked;
    project::Rewards::RewardEntityData Reward;
};

struct BattlePassLevelData {
    int Level = 0;
    BattlePassRewardData FreeTrackReward;
    BattlePassRewardData PremiumTrackReward;
};

struct BattlePassEndlessRewardData {
    project::Rewards::RewardEntityData Reward;
    BattlePassProgressSegment ProgressSegment;
    // The last level is reached.
    bool IsUnlocked = false;
    bool CanClaim = false;
};

struct BattlePassScreenSnapshot {
    bool IsAvailable = false;
    int SeasonNumber = 0;
    std::string SeasonTitleLocalizationKey;
    int ReachedLevel = 0;
    int MaxLevel = 0;
    bool ShouldShowBuyNextLevelButton = false;
    int BuyNextLevelHardCost = 0;
    // Inside the reached level, or the endless segment at the last level.
    BattlePassProgressSegment ProgressSegment;
    app::DateTime EndUtc;
    bool IsPremiumActivated = false;
    // The premium product's localized price; empty while the store does not know the product.
    std::string PremiumPrice;
    int PremiumValuePercent = 0;
    bool HasClaimableRewards = false;
    // Levels 1 to MaxLevel in order; shared between snapshots that did not rebuild them.
    std::shared_ptr<const std::vector<BattlePassLevelData>> Levels;
    BattlePassEndlessRewardData EndlessReward;

    // The levels, empty when none were set.
    [[nodiscard]] const std::vector<BattlePassLevelData>& LevelList() const;
};

using BattlePassScreenSnapshotPtr = std::shared_ptr<const BattlePassScreenSnapshot>;

}  // namespace brevok::BattlePass
