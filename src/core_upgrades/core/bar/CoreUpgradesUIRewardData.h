// One live reward marker: its view and the segment whose end carries the reward.
#pragma once

#include "core_upgrades/core/bar/UICoreUpgradeRewardEntity.h"
#include "core_upgrades/core/rewards/CoreUpgradesProgressBarSegmentData.h"
#include "platform/scene/Ref.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesUIRewardData final {
public:
    CoreUpgradesUIRewardData(UICoreUpgradeRewardEntity& entity,
                             CoreUpgradesProgressBarSegmentData segmentData)
        : _entity(entity), _segmentData(std::move(segmentData)) {}

    // The view; null once something else destroyed it.
    [[nodiscard]] UICoreUpgradeRewardEntity* Entity() const { return _entity.Get(); }
    [[nodiscard]] const CoreUpgradesProgressBarSegmentData& SegmentData() const { return _segmentData; }
    // The segment's reward; a marker is made only for a segment that has one.
    [[nodiscard]] const project::Rewards::RewardEntityData& RewardData() const {
        return *_segmentData.RewardData;
    }
    [[nodiscard]] int StageNumber() const { return _segmentData.StageNumber; }
    [[nodiscard]] int Rank() const { return _segmentData.ToRank; }

    void ChangeSegmentData(const CoreUpgradesProgressBarSegmentData& segmentData) {
        _segmentData = segmentData;
    }

private:
    platform::Ref<UICoreUpgradeRewardEntity> _entity;
    CoreUpgradesProgressBarSegmentData _segmentData;
};

}  // namespace brevok::CoreUpgrades
