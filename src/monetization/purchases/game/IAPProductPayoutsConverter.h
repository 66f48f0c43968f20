// Turns a product's payouts into the game's rewards: a currency payout names its currency in the
// subtype; "no_ads" and "skin" item payouts and the "skins_booster", "consumable", "stickers_pack" and
// "skin_fragments" resource payouts name their thing in the data (subtypes compared exactly). A
// currency or resource quantity must be a whole number in 1..2147483647. A payout that cannot be
// converted is logged with its product and reason and skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/game/IapGameSeams.h"
#include "platform/di/Inject.h"

namespace brevok::IAPs {

class IAPProductPayoutsConverter final {
public:
    static constexpr std::string_view NoAdsSubtype = "no_ads";
    static constexpr std::string_view SkinSubtype = "skin";
    static constexpr std::string_view SkinsBoosterSubtype = "skins_booster";
    static constexpr std::string_view ConsumableSubtype = "consumable";
    static constexpr std::string_view StickersPackSubtype = "stickers_pack";
    static constexpr std::string_view SkinFragmentsSubtype = "skin_fragments";

    using Inject = platform::di::Inject<IIapRewardsGame&>;
    explicit IAPProductPayoutsConverter(IIapRewardsGame& game) : _game(game) {}
    IAPProductPayoutsConverter(const IAPProductPayoutsConverter&) = delete;
    IAPProductPayoutsConverter& operator=(const IAPProductPayoutsConverter&) = delete;

    // The rewards of every payout that converts, in order; the others are logged and left out.
    [[nodiscard]] std::vector<IapReward> Convert(const Quenby::Purchases::ProductPayoutsData& payouts,
                                                 std::string_view productId) const;
    // One payout as a reward; false with the reason in error (reward unchanged).
    bool TryConvert(const Quenby::Purchases::ProductPayoutData& payout, IapReward& reward,
                    std::string& error) const;

private:
    IIapRewardsGame& _game;
};

}  // namespace brevok::IAPs
