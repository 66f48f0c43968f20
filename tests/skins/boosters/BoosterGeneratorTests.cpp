// The grant step of an opening over the real economy: cards drawn, held boosters taken and every
// card granted in one commit, skin cards before currency cards, and the refusals that take nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterGenerator.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/BoostersRig.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "skins/support/CommitTrackingStore.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Booster;
using boosters_testing::Row;
using project::Rewards::ERewardType;

// "mixed" gives Soft, fragments of a COMMON skin (all the rig's droppable skins are COMMON) and Hard.
std::vector<BoosterConfig> Definitions() {
    // Row takes the amount range, then weight, then pity limit. Rows with weight 0 and pity 1 come
    // in every booster and win no weighted roll. In "mixed" two of the 3 rolls therefore go to
    // Soft and COMMON, and the third can only go to Hard, which makes the totals exact whatever
    // the random draws are.
    return {Booster("mixed", 3, 3,
                    {Row(ERewardType::CURRENCY, "Soft", 10, 10, 0, 1), Row(ERewardType::SKIN_FRAGMENTS, "COMMON", 4, 4, 0, 1),
                     Row(ERewardType::CURRENCY, "Hard", 2, 2, 1)}),
            Booster("no_such_currency", 1, 1, {Row(ERewardType::CURRENCY, "Gems", 5, 5, 0, 1)}),
            Booster("fragments_only", 2, 2, {Row(ERewardType::SKIN_FRAGMENTS, "RARE", 3, 3, 1)}),
            Booster("soft_and_fragments", 2, 2,
                    {Row(ERewardType::CURRENCY, "Soft", 10, 10, 0, 1), Row(ERewardType::SKIN_FRAGMENTS, "COMMON", 4, 4, 0, 1)})};
}

// Only the first balance field changes. The other seven are read back from the skin and passed by
// position, so a field added to or moved in the balance must be matched here. Skins that are not a
// BrevokSkin are left as they are.
void MakeEverySkinUnavailable(Quenby::SkinSystem::SkinsConfigsCollection& skins) {
    for (const auto& skin : skins.Skins()) {
        if (auto* game = dynamic_cast<Skins::BrevokSkin*>(skin.get())) {
            game->SetBalance({false, game->Rarity(), game->UpgradesMaxLevel(), game->CostsId(), game->DropRule(),
                              game->AvailabilityRule(), game->UnlockRule(), game->PlayerLevelUnlock()});
        }
    }
}

class BoosterGeneratorTest : public ::testing::Test {
protected:
    BoosterGeneratorTest() : _rig(_store, Definitions()) {
        // Clearing the log after the start keeps startup messages out of the tests that count
        // warnings or expect errors.
        _rig.Start();
        _log.Clear();
    }

    // The result is dereferenced unchecked, so pass only ids listed in Definitions.
    const BoosterConfig& Config(std::string_view id) { return *_rig.Get<BoosterConfigurator>().GetBoosterConfig(id); }
    double Amount(std::string_view currency) {
        return _rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency(currency)->Amount();
    }
    // Which COMMON skin receives fragments is random, so the tests compare the sum over the rig's
    // skins. A skin missing from this list would drop its fragments from the sum.
    int TotalFragments() {
        int total = 0;
        for (const char* skin : {"scout", "hut", "chief", "knight", "fort", "boss"}) {
            total += _rig.Get<Skins::FragmentsController>().GetFragmentsAmountFor(skin);
        }
        return total;
    }

    // Members are built top down and destroyed bottom up. The log comes first to capture what the
    // rig writes while it is built, and the store must outlive the rig that works on it.
    testing_support::LogCapture _log;
    skins_testing::CommitTrackingStore _store;
    boosters_testing::BoostersRig _rig;
};

// Returns how many cards stand before the first currency card, or -1 when a skin card follows one.
// Skin, skin, currency gives 2, while skin, currency, skin gives -1. With no currency card the
// search stops at the end, and the result is the number of cards.
int SkinCardsBeforeFirstCurrency(const std::vector<std::unique_ptr<BoosterCardInfo>>& cards) {
    auto firstCurrency = std::find_if(cards.begin(), cards.end(), [](const auto& card) {
        return dynamic_cast<const CurrencyBoosterCardInfo*>(card.get()) != nullptr;
    });
    const bool skinAfter = std::any_of(firstCurrency, cards.end(), [](const auto& card) {
        return dynamic_cast<const SkinBoosterCardInfo*>(card.get()) != nullptr;
    });
    return skinAfter ? -1 : static_cast<int>(firstCurrency - cards.begin());
}

TEST_F(BoosterGeneratorTest, TwoHeldBoostersAreTakenAndAllTheirCardsGrantedInOneCommitSkinCardsFirst) {
    auto& inventory = _rig.Get<BoosterInventoryService>();
    inventory.Add("mixed", 3);
    // This commit is made before the hook below is set, so the recorded list holds only commits
    // made by the opening.
    _store.Save();
    const double soft = Amount("Soft");
    const double hard = Amount("Hard");
    // Every commit leaves the boosters held and nothing granted, or the boosters gone and all granted.
    std::vector<std::pair<std::string, double>> commits;
    // Each commit is recorded as a pair of saved inventory and saved Soft, read from the committed
    // data and not from live objects. The default of -1 makes an absent Soft record fail the
    // comparison.
    _store.onSave = [&] {
        commits.emplace_back(_store.committed.GetString("skins_boosters.inventory"),
                             Quenby::Currencies::CurrencySavesStorage::ReadSaved(_store.committed, "Currency_Soft", -1.0));
    };
    std::vector<std::unique_ptr<BoosterCardInfo>> cards;

    ASSERT_TRUE(_rig.Get<BoosterGenerator>().GrantOpening(Config("mixed"), 2, true, cards));

    // Two boosters of 3 rolls give 6 cards: two of 10 Soft, two of 4 fragments and two of 2 Hard.
    // That is where the 20, 8 and 4 below come from.
    ASSERT_EQ(cards.size(), 6u);
    const int skins = SkinCardsBeforeFirstCurrency(cards);
    ASSERT_EQ(skins, 2);
    EXPECT_EQ(inventory.GetAmount("mixed"), 1);
    EXPECT_DOUBLE_EQ(Amount("Soft"), soft + 20.0);
    EXPECT_DOUBLE_EQ(Amount("Hard"), hard + 4.0);
    EXPECT_EQ(TotalFragments(), 8);
    const std::string held3 = R"({"Entries":[{"Id":"mixed","Amount":3}]})";
    const std::string held1 = R"({"Entries":[{"Id":"mixed","Amount":1}]})";
    ASSERT_FALSE(commits.empty());
    // Every commit but the last must still show 3 held and the old Soft. A take or a grant
    // committed on its own would show up here as a mixed pair.
    for (std::size_t i = 0; i + 1 < commits.size(); ++i) {
        EXPECT_EQ(commits[i], std::make_pair(held3, soft)) << "pity commit " << i;
    }
    EXPECT_EQ(commits.back(), std::make_pair(held1, soft + 20.0));
}

TEST_F(BoosterGeneratorTest, AGrantedSkinCardIsRefreshedWithTheFragmentsHeldBeforeIt) {
    auto& scout = *_rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin("scout");
    // The 5 fragments earned first give scout a starting amount above zero. One card of 3 for
    // scout must then show 5 as its current amount, while its skin data shows the 8 held after the
    // grant.
    ASSERT_TRUE(_rig.Get<Skins::FragmentsController>().TryEarnFor(scout, 5, "test", 0, ""));
    std::vector<std::unique_ptr<BoosterCardInfo>> cards;

    ASSERT_TRUE(_rig.Get<BoosterGenerator>().GrantOpening(Config("fragments_only"), 1, false, cards));

    for (const auto& card : cards) {
        // The cast to a reference throws if a card is not a skin card, so a wrong card type fails
        // the test instead of being skipped.
        const auto& skin = dynamic_cast<const SkinBoosterCardInfo&>(*card);
        const int held = _rig.Get<Skins::FragmentsController>().GetFragmentsAmountFor(skin.SkinId);
        EXPECT_EQ(skin.CurrentFragmentsAmount(), held - skin.IncomeFragmentsAmount) << skin.SkinId;
        EXPECT_EQ(skin.SkinData().CurrentFragments, held) << skin.SkinId;
    }
}

TEST_F(BoosterGeneratorTest, RefusedOpeningsTakeAndGrantNothing) {
    struct Case {
        const char* name;
        const char* booster;
        int held;
        int count;
    };
    const Case cases[] = {{"a card of a currency that does not exist", "no_such_currency", 1, 1},
                          {"fewer held than opened", "mixed", 1, 2},
                          {"a count of 0", "mixed", 1, 0}};
    auto& inventory = _rig.Get<BoosterInventoryService>();
    // The cases share one rig, so each one adds its own boosters and removes them at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory.Add(c.booster, c.held);
        _store.Save();
        const std::string committed = _store.committed.GetString("skins_boosters.inventory");
        const double soft = Amount("Soft");
        std::vector<std::unique_ptr<BoosterCardInfo>> cards;

        EXPECT_FALSE(_rig.Get<BoosterGenerator>().GrantOpening(Config(c.booster), c.count, true, cards));

        EXPECT_TRUE(cards.empty());
        EXPECT_EQ(inventory.GetAmount(c.booster), c.held);
        // Saving again pushes out any change the refused opening left pending in the store, so a
        // take that was made but not committed would be seen too.
        _store.Save();
        EXPECT_EQ(_store.committed.GetString("skins_boosters.inventory"), committed);
        EXPECT_DOUBLE_EQ(Amount("Soft"), soft);
        EXPECT_FALSE(_log.Errors().empty());
        // Without this the second "mixed" case would start with 2 held and fail its check against
        // 1. Clearing the log makes each case prove its own error.
        inventory.Take(c.booster, c.held);
        _log.Clear();
    }
}

TEST_F(BoosterGeneratorTest, AFragmentsRowDrawnWhenNoSkinCanDropGivesNoCardAndNamesTheBooster) {
    MakeEverySkinUnavailable(_rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>());
    std::vector<std::unique_ptr<BoosterCardInfo>> cards;

    const double soft = Amount("Soft");

    // Both rows are guaranteed, so the fragments row is certain to be drawn. It yields no card,
    // yet the opening succeeds and pays the 10 Soft. The false flag opens without a held booster,
    // which is why none is added.
    ASSERT_TRUE(_rig.Get<BoosterGenerator>().GrantOpening(Config("soft_and_fragments"), 1, false, cards));

    ASSERT_EQ(cards.size(), 1u);
    EXPECT_NE(dynamic_cast<const CurrencyBoosterCardInfo*>(cards.front().get()), nullptr);
    EXPECT_DOUBLE_EQ(Amount("Soft"), soft + 10.0);
    EXPECT_EQ(TotalFragments(), 0);
    const auto warnings = _log.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("booster soft_and_fragments"), std::string::npos) << warnings.front();
}

TEST_F(BoosterGeneratorTest, AnOpeningOfOnlyFragmentsWithNoSkinToDropStillCommitsTheTake) {
    MakeEverySkinUnavailable(_rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>());
    _rig.Get<BoosterInventoryService>().Add("fragments_only", 1);
    // The held booster is committed first, so the empty list expected at the end can only come
    // from the take.
    _store.Save();
    std::vector<std::unique_ptr<BoosterCardInfo>> cards;

    ASSERT_TRUE(_rig.Get<BoosterGenerator>().GrantOpening(Config("fragments_only"), 1, true, cards));

    EXPECT_TRUE(cards.empty());
    // The test does not save after the opening, so GrantOpening itself must commit the take even
    // with no card to grant.
    EXPECT_EQ(_store.committed.GetString("skins_boosters.inventory"), R"({"Entries":[]})");
}

}  // namespace
}  // namespace brevok::Boosters
