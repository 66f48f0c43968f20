/*
 * Checks how store payouts become game rewards, first one at a time and then as a product's whole
 * list. TryConvert is driven by a table whose rows hold either the expected reward or a piece of
 * the expected error. Convert is then given a good and a bad payout together, to show that the bad
 * one costs only itself and leaves a log entry. FakeRewardsGame decides which ids exist, so a
 * well-formed payout can still fail on an unknown id.
 */
#include "monetization/purchases/game/IAPProductPayoutsConverter.h"

#include <gtest/gtest.h>

#include "monetization/purchases/game/IapGameFakes.h"
#include "support/LogCapture.h"

namespace iap_game_tests {
namespace {

using Quenby::Purchases::ProductPayoutData;
using Quenby::Purchases::ProductPayoutsData;

// One row of the table: reward is compared only when converts is true, reason only when it is
// false.
struct PayoutCase {
    ProductPayoutData payout;
    bool converts;
    IapReward reward;
    // Searched for inside the error text, so a row may give just a fragment of the message.
    const char* reason;
};

TEST(IAPProductPayoutsConverterTest, ConvertsEachPayoutKindOrSaysWhyNot) {
    FakeRewardsGame game;
    brevok::IAPs::IAPProductPayoutsConverter converter(game);
    // Currency takes its id from the subtype, while skins and resources take theirs from the last
    // field. A currency quantity must be whole and from 1 to 2147483647, the largest 32-bit int;
    // one more is refused. Items ignore the quantity: a skin with 3.7 gives amount 1, and no_ads
    // with 0.0 gives amount 0. Names match by case, so 'No_Ads' and 'bomb' fail.
    const PayoutCase cases[] = {
        {{EProductPayoutType::Currency, "Hard", 80.0, ""}, true, {EIapRewardKind::Currency, "Hard", 80}, ""},
        {{EProductPayoutType::Currency, "Hard", 2.5, ""},
         false,
         {},
         "IAP repeatable payout quantity '2.5' must be a positive integer."},
        {{EProductPayoutType::Currency, "Hard", 0.0, ""}, false, {}, "must be a positive integer"},
        {{EProductPayoutType::Currency, "Hard", 2147483648.0, ""}, false, {}, "must be a positive integer"},
        {{EProductPayoutType::Currency, "Hard", 2147483647.0, ""},
         true,
         {EIapRewardKind::Currency, "Hard", 2147483647},
         ""},
        {{EProductPayoutType::Currency, "Gold", 5.0, ""},
         false,
         {},
         "Failed to parse currency reward 'Gold'."},
        {{EProductPayoutType::Item, "no_ads", 0.0, "x"}, true, {EIapRewardKind::NoAds, "no_ads", 0}, ""},
        {{EProductPayoutType::Item, "No_Ads", 1.0, "no_ads"},
         false,
         {},
         "Can't convert item payout subtype 'No_Ads'."},
        {{EProductPayoutType::Item, "skin", 3.7, "skin_a"}, true, {EIapRewardKind::Skin, "skin_a", 1}, ""},
        {{EProductPayoutType::Item, "skin", 1.0, "skin_z"},
         false,
         {},
         "Can't convert item payout subtype 'skin'."},
        {{EProductPayoutType::Resource, "consumable", 3.0, "Bomb"},
         true,
         {EIapRewardKind::Consumable, "Bomb", 3},
         ""},
        {{EProductPayoutType::Resource, "consumable", 3.0, "bomb"},
         false,
         {},
         "Failed to parse consumable reward 'bomb'."},
        {{EProductPayoutType::Resource, "skins_booster", 2.0, "epic"},
         true,
         {EIapRewardKind::SkinsBooster, "epic", 2},
         ""},
        {{EProductPayoutType::Resource, "stickers_pack", 1.0, "p1"},
         true,
         {EIapRewardKind::StickersPack, "p1", 1},
         ""},
        {{EProductPayoutType::Resource, "skin_fragments", 10.0, "skin_a"},
         true,
         {EIapRewardKind::SkinFragments, "skin_a", 10},
         ""},
        {{EProductPayoutType::Resource, "wheel", 1.0, "w"},
         false,
         {},
         "Unsupported IAP resource payout subtype 'wheel'."},
        {{EProductPayoutType::Other, "Hard", 1.0, ""}, false, {}, "Unsupported IAP payout type 'Other'."},
    };
    for (const PayoutCase& c : cases) {
        // Filled with a value that no row expects, so that a failed conversion which still wrote
        // to the output would show.
        IapReward reward{EIapRewardKind::StickersPack, "untouched", 7};
        std::string error;
        const bool converted = converter.TryConvert(c.payout, reward, error);
        EXPECT_EQ(converted, c.converts) << c.payout.SubType << " " << c.payout.Quantity;
        if (c.converts) {
            EXPECT_EQ(reward, c.reward) << c.payout.SubType;
        } else {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            // A failure must leave the caller's reward exactly as it was, not cleared or half
            // filled.
            EXPECT_EQ(reward, (IapReward{EIapRewardKind::StickersPack, "untouched", 7}));
        }
    }
}

TEST(IAPProductPayoutsConverterTest, ABadPayoutIsLoggedWithItsProductAndSkipped) {
    FakeRewardsGame game;
    brevok::IAPs::IAPProductPayoutsConverter converter(game);
    testing_support::LogCapture log;
    ProductPayoutsData payouts;
    // The bad payout comes first, so a conversion that stopped at the first failure would lose the
    // 100 Soft behind it.
    payouts.Payouts = {{EProductPayoutType::Currency, "Hard", 2.5, ""},
                       {EProductPayoutType::Currency, "Soft", 100.0, ""}};

    const std::vector<IapReward> rewards = converter.Convert(payouts, "brevok.mixed");

    EXPECT_EQ(rewards, (std::vector<IapReward>{{EIapRewardKind::Currency, "Soft", 100}}));
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text; whatever follows the quantity is left open.
    EXPECT_EQ(
        log.Errors()[0].rfind("IAPProductPayoutsConverter->Convert: Failed to convert payout for "
                              "productId='brevok.mixed'. Type='Currency', SubType='Hard', Quantity='2.5'",
                              0),
        0u)
        << log.Errors()[0];
}

}  // namespace
}  // namespace iap_game_tests
