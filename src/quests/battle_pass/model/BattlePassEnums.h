// The battle pass's small enums. Values are saved or sent to analytics, so they never change.
#pragma once

namespace brevok::BattlePass {

// How long a season lasts: DurationDays from its start, or until the end of its UTC month.
enum class EBattlePassSeasonDurationType { Days = 10, UntilMonthEnd = 20 };

enum class EBattlePassTrack { Free = 10, Premium = 20 };

// Why a level was reached: collected points, or bought for "Hard".
enum class EBattlePassLevelUpSource { Earn = 10, Buy = 20 };

enum class EBattlePassRewardState { Locked = 10, Claimable = 20, Claimed = 30 };

// One reward taken by the player, the claim-all button, or the automatic grant at a season change.
enum class EBattlePassRewardClaimReason { Manual = 10, ClaimAll = 20, SeasonEnd = 30 };

}  // namespace brevok::BattlePass
