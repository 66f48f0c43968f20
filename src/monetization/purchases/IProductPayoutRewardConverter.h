// Turns one product payout into the game's reward record. The game implements it (its rewards are not
// the library's); the facade's TryConvert answers through it.
#pragma once

#include <string>

#include "monetization/purchases/PurchaseRecords.h"

namespace project::Rewards {
struct RewardEntityData;
}  // namespace project::Rewards

namespace Quenby::Purchases {

class IProductPayoutRewardConverter {
public:
    virtual ~IProductPayoutRewardConverter() = default;
    // The payout as a reward; false with the reason in error (reward left as it was) when it converts to
    // none.
    virtual bool TryConvert(const ProductPayoutData& payout, project::Rewards::RewardEntityData& reward,
                            std::string& error) const = 0;
};

}  // namespace Quenby::Purchases
