// The catalogue's records: a level of a progression (its threshold, its "Hard" price, its free and
// premium reward), a progression (the level table, levels counted from 1), the endless reward past
// the last level, and a season definition (anchor, unlock level, premium product, duration and the
// contents its seasons cycle through). Immutable values; rewards are shared.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/rewards/BaseRewardData.h"
#include "quests/battle_pass/model/BattlePassEnums.h"

namespace brevok::BattlePass {

class BattlePassLevelDefinition {
public:
    BattlePassLevelDefinition(int requiredPoints, int hardCost, project::Rewards::RewardDataPtr freeReward,
                              project::Rewards::RewardDataPtr premiumReward)
        : _requiredPoints(requiredPoints),
          _hardCost(hardCost),
          _freeReward(std::move(freeReward)),
          _premiumReward(std::move(premiumReward)) {}

    // The season points at which the level is reached (a running total).
    [[nodiscard]] int RequiredPoints() const { return _requiredPoints; }
    // The price of buying this level in "Hard".
    [[nodiscard]] int HardCost() const { return _hardCost; }
    [[nodiscard]] const project::Rewards::RewardDataPtr& FreeReward() const { return _freeReward; }
    [[nodiscard]] const project::Rewards::RewardDataPtr& PremiumReward() const { return _premiumReward; }

private:
    int _requiredPoints = 0;
    int _hardCost = 0;
    project::Rewards::RewardDataPtr _freeReward;
    project::Rewards::RewardDataPtr _premiumReward;
};

class BattlePassProgressionDefinition {
public:
    BattlePassProgressionDefinition(std::string id, std::vector<BattlePassLevelDefinition> levels)
        : _id(std::move(id)), _levels(std::move(levels)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    // Level n is entry n - 1.
    [[nodiscard]] const std::vector<BattlePassLevelDefinition>& Levels() const { return _levels; }
    [[nodiscard]] int MaxLevel() const { return static_cast<int>(_levels.size()); }

private:
    std::string _id;
    std::vector<BattlePassLevelDefinition> _levels;
};

class BattlePassEndlessRewardDefinition {
public:
    BattlePassEndlessRewardDefinition(std::string id, int requiredPoints,
                                      project::Rewards::RewardDataPtr reward)
        : _id(std::move(id)), _requiredPoints(requiredPoints), _reward(std::move(reward)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    // The points beyond the last level's threshold that earn one endless reward.
    [[nodiscard]] int RequiredPoints() const { return _requiredPoints; }
    [[nodiscard]] const project::Rewards::RewardDataPtr& Reward() const { return _reward; }

private:
    std::string _id;
    int _requiredPoints = 0;
    project::Rewards::RewardDataPtr _reward;
};

class BattlePassSeasonDefinition {
public:
    class ContentBinding {
    public:
        ContentBinding(std::string progressionId, std::string endlessRewardId,
                       std::string titleLocalizationKey)
            : _progressionId(std::move(progressionId)),
              _endlessRewardId(std::move(endlessRewardId)),
              _titleLocalizationKey(std::move(titleLocalizationKey)) {}

        [[nodiscard]] const std::string& ProgressionId() const { return _progressionId; }
        [[nodiscard]] const std::string& EndlessRewardId() const { return _endlessRewardId; }
        [[nodiscard]] const std::string& TitleLocalizationKey() const { return _titleLocalizationKey; }

        friend bool operator==(const ContentBinding&, const ContentBinding&) = default;

    private:
        std::string _progressionId;
        std::string _endlessRewardId;
        std::string _titleLocalizationKey;
    };

    BattlePassSeasonDefinition(std::string id, std::string anchorUtc, int availableFromLevel,
                               std::string premiumProductId, EBattlePassSeasonDurationType durationType,
                               int durationDays, std::vector<ContentBinding> contents)
        : _id(std::move(id)),
          _anchorUtc(std::move(anchorUtc)),
          _availableFromLevel(availableFromLevel),
          _premiumProductId(std::move(premiumProductId)),
          _durationType(durationType),
          _durationDays(durationDays),
          _contents(std::move(contents)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    // The earliest start of the first season, "yyyy-MM-dd HH:mm:ssZ", read as UTC.
    [[nodiscard]] const std::string& AnchorUtc() const { return _anchorUtc; }
    // The absolute campaign level from which the pass unlocks.
    [[nodiscard]] int AvailableFromLevel() const { return _availableFromLevel; }
    [[nodiscard]] const std::string& PremiumProductId() const { return _premiumProductId; }
    [[nodiscard]] EBattlePassSeasonDurationType DurationType() const { return _durationType; }
    [[nodiscard]] int DurationDays() const { return _durationDays; }
    [[nodiscard]] const std::vector<ContentBinding>& Contents() const { return _contents; }

private:
    std::string _id;
    std::string _anchorUtc;
    int _availableFromLevel = 0;
    std::string _premiumProductId;
    EBattlePassSeasonDurationType _durationType = EBattlePassSeasonDurationType::Days;
    int _durationDays = 0;
    std::vector<ContentBinding> _contents;
};

}  // namespace brevok::BattlePass
