// The booster info: rows labelled and ranged in order with their chances, and the guarantee
// counter read from the same pity pool that openings count in.
#include <gtest/gtest.h>

#include "economy/support/FakeLevelProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/Localization.h"
#include "skins/boosters/BoosterInfoDataProvider.h"
#include "skins/boosters/BoosterPityOpenService.h"
#include "skins/boosters/BoostersRig.h"
#include "skins/boosters/PityTimerProvider.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Booster;
using boosters_testing::Row;
using project::Rewards::ERewardType;

class BoosterInfoDataProviderTest : public ::testing::Test {
protected:
    // The last Booster given to the collection is the fallback, not one of the listed definitions.
    // "guarded" has one roll, and its EPIC row has weight 0 with a pity limit of 5, so only the
    // pity count can bring it.
    BoosterInfoDataProviderTest()
        : _collection(
              {Booster("guarded", 1, 1,
                       {Row(ERewardType::SKIN_FRAGMENTS, "EPIC", 2, 3, 0, 5), Row(ERewardType::CURRENCY, "Soft", 10, 20, 1)}),
               Booster("mixed", 2, 2,
                       {Row(ERewardType::CURRENCY, "Hard", 1, 2, 0, 1), Row(ERewardType::SKIN_FRAGMENTS, "RARE", 1, 1, 1, 3),
                        Row(ERewardType::CURRENCY_BY_LEVEL, "Soft", 2, 4, 1),
                        Row(ERewardType::SKIN_FRAGMENTS, "EPIC", 1, 1, 1, 3),
                        Row(ERewardType::SKIN_FRAGMENTS, "EPIC", 1, 1, 1, 2)}),
               Booster("currency_pity", 1, 1, {Row(ERewardType::CURRENCY, "Soft", 1, 1, 0, 1)})},
              Booster("fallback", 1, 1, {Row(ERewardType::CURRENCY, "Soft", 5, 5, 1)})),
          _pityStorage(_store),
          _provider(_collection, _pityStorage, _rates, _level, _localization) {
        _localization.SetTerm("en", "inventory/card_rarity/EPIC", "Epic");
        _localization.SetTerm("en", "inventory/card_rarity/RARE", "Rare");
        _localization.SetLanguage("en");
        // The rate is keyed by currency and level, so the level must be 3 for the 50 to apply.
        // These values are set after the provider is built, which works because it reads them when
        // Create is called.
        _level.level = 3;
        _rates.rates[{"Soft", 3}] = 50.0f;
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    platform::Localization _localization;
    economy_testing::FakeLevelProvider _level;
    skins_testing::FixedRates _rates;
    // The provider is built from the members above it and must stay declared last.
    BoosterConfigCollection _collection;
    PityStatesPrefsStorage _pityStorage;
    BoosterInfoDataProvider _provider;
};

TEST_F(BoosterInfoDataProviderTest, RowsAreLabelledRangedAndTheHighestRarityPityRowIsGuaranteed) {
    const BoosterInfoData info = _provider.Create("mixed");

    ASSERT_EQ(info.Rewards.size(), 5u);
    EXPECT_EQ(info.Rewards[0].Label, "HARD");
    EXPECT_FLOAT_EQ(info.Rewards[0].ChancePercent, 100.0f);
    EXPECT_EQ(info.Rewards[1].Label, "Rare");
    EXPECT_EQ(info.Rewards[2].Label, "SOFT");
    // The row gives 2 to 4 by level, and at a rate of 50 that is shown as 100 to 200.
    EXPECT_EQ(info.Rewards[2].MinAmount, 100);
    EXPECT_EQ(info.Rewards[2].MaxAmount, 200);
    EXPECT_EQ(info.Rewards[0].MaxAmount, 2);
    // Four rows have a pity limit. Hard is passed over as currency although it comes first and has
    // the lowest limit, and EPIC beats RARE.
    ASSERT_TRUE(info.Guaranteed.has_value());
    EXPECT_EQ(info.Guaranteed->Rarity, Skins::ERarityType::EPIC);
    EXPECT_EQ(info.Guaranteed->LocalizedRarity, "Epic");
    // The earlier of the two EPIC rows.
    EXPECT_EQ(info.Guaranteed->Max, 3);
    // Nothing has been opened, so the whole limit is still left.
    EXPECT_EQ(info.Guaranteed->Left, 3);
}

TEST_F(BoosterInfoDataProviderTest, AGuaranteedCurrencyRowGivesNoGuaranteedBlock) {
    EXPECT_FALSE(_provider.Create("currency_pity").Guaranteed.has_value());
}

TEST_F(BoosterInfoDataProviderTest, AnUnknownBoosterShowsTheFallbackWithAWarning) {
    const BoosterInfoData info = _provider.Create("nowhere");

    ASSERT_EQ(info.Rewards.size(), 1u);
    // The amount of 5 identifies the fallback, since no row in the listed boosters starts at 5.
    EXPECT_EQ(info.Rewards[0].MinAmount, 5);
    EXPECT_EQ(_log.Warnings().size(), 1u);
}

TEST_F(BoosterInfoDataProviderTest, TheGuaranteeCounterRestartsWhenTheRowDropsAndCountsTheBoostersAfter) {
    // The opening services work on the same pity storage as the provider. That shared storage is
    // the only link between them, so a separate one would leave the displayed counter unmoved.
    PityOpenContextFactory contexts(_pityStorage);
    PityDropListBuilder builder(platform::Random(5));
    PityTimerProvider pity(contexts, builder, _pityStorage);
    BoosterPityOpenService open(pity, platform::Random(9));
    const BoosterConfig& guarded = *_collection.GetBoosterConfig("guarded");
    int opens = 0;
    bool dropped = false;
    // The pity limit lets EPIC come on any opening up to the fifth, so the loop stops at the drop
    // and fails if five openings pass without it. One roll per booster means front() is the whole
    // result.
    while (!dropped && opens < 5) {
        ++opens;
        dropped = open.Open(guarded).front()->RewardId() == "EPIC";
    }
    ASSERT_TRUE(dropped);
    ASSERT_TRUE(_provider.Create("guarded").Guaranteed.has_value());
    // The data is copied before the next opening, so it keeps the count as it stood right after
    // the drop.
    const BoosterInfoGuaranteedData justGranted = *_provider.Create("guarded").Guaranteed;

    // This opening has to give Soft. Another EPIC would restart the counter and spoil the
    // comparison below.
    ASSERT_EQ(open.Open(guarded).front()->RewardId(), "Soft");
    const BoosterInfoGuaranteedData oneAfter = *_provider.Create("guarded").Guaranteed;

    // Max minus Left is the number of boosters opened since the drop: 0 right after it, then 1,
    // which leaves 4 of 5.
    EXPECT_EQ(justGranted.Max - justGranted.Left, 0);
    EXPECT_EQ(justGranted.Max, 5);
    EXPECT_EQ(oneAfter.Max - oneAfter.Left, 1);
}

}  // namespace
}  // namespace brevok::Boosters
