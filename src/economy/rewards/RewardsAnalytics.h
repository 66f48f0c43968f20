// The skin-card summary of a grant: per skin, the amounts of its SKIN and SKIN_FRAGMENTS records
// (a SKIN counts 1), for existing skins and positive amounts, reported once when not empty.
#pragma once

#include <span>

#include "economy/rewards/RewardSeams.h"
#include "platform/di/Inject.h"

namespace project::Rewards {

class RewardsAnalytics final {
public:
    using Inject = platform::di::Inject<ISkinRewardsReceiver&>;
    explicit RewardsAnalytics(ISkinRewardsReceiver& skins) : _skins(skins) {}

    void TrackAllSkinsFragments(std::span<const RewardEntityData> rewards);
    void TrackAllSkinsFragments(const RewardEntityData& reward) { TrackAllSkinsFragments({&reward, 1}); }

private:
    ISkinRewardsReceiver& _skins;
};

}  // namespace project::Rewards
