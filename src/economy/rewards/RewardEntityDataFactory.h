// Builds reward records; a currency record of "Skipit" (any letter case) becomes "Hard" times the
// configured rate while skip currency is not enabled. The check runs when the record is built.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "battle/rewards/RewardEntityData.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsConfigs.h"
#include "platform/di/Inject.h"

namespace project::Rewards {

class RewardEntityDataFactory final {
public:
    using Inject = platform::di::Inject<RewardsConfigs&, ISkipitProvider&>;
    RewardEntityDataFactory(RewardsConfigs& configs, ISkipitProvider& skipits)
        : _configs(configs), _skipits(skipits) {}

    // The all-zero record (logged) when an exchanged amount does not fit a record.
    [[nodiscard]] RewardEntityData CreateCurrency(std::string_view currencyId, int amount,
                                                  std::shared_ptr<const std::any> data = nullptr) const;
    // CURRENCY goes through CreateCurrency; any other type is built as given.
    [[nodiscard]] RewardEntityData Create(ERewardType type, std::string_view id, int amount,
                                          std::shared_ptr<const std::any> data = nullptr) const;

private:
    RewardsConfigs& _configs;
    ISkipitProvider& _skipits;
};

}  // namespace project::Rewards
