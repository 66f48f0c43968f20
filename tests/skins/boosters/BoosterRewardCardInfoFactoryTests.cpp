// Drawn rows to cards: the named skin when it may drop, else one of the named rarity, else any;
// currency amounts within their range, scaled by level for CURRENCY_BY_LEVEL; guaranteed rows in
// every booster and first in the draw.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterPityOpenService.h"
#include "skins/boosters/BoosterRewardCardInfoFactory.h"
#include "skins/boosters/BoostersRig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Booster;
using boosters_testing::Row;
using project::Rewards::ERewardType;

class BoosterRewardCardInfoFactoryTest : public ::testing::Test {
protected:
    BoosterRewardCardInfoFactoryTest()
        : _rig(_store, {Booster("guaranteed_first", 3, 3,
                                {Row(ERewardType::CURRENCY, "Hard", 1, 1, 5), Row(ERewardType::CURRENCY, "Soft", 1, 1, 5),
                                 Row(ERewardType::SKIN_FRAGMENTS, "RARE", 1, 1, 0, 1)})}) {
        _rig.Start();
        auto& skins = _rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>();
        // The list is chosen by hand and stands for the skins that may drop. chief and boss are
        // left out, so the factory must not return them. The pointers refer to skins held by the
        // rig's collection.
        for (const char* id : {"scout", "hut", "knight", "fort"}) {
            _available.push_back(dynamic_cast<const Skins::BrevokSkin*>(skins.FindSkin(id)));
        }
    }

    // Collects the distinct skins over 60 draws, so a test can compare the whole set of possible
    // results. With four equally likely skins, the chance that one never appears is about 4 ×
    // 0.75^60, roughly one in eight million.
    std::set<std::string> SkinsDrawnFor(const BoosterDropRewardData& row) {
        std::set<std::string> skins;
        for (int i = 0; i < 60; ++i) {
            auto card = _rig.Get<BoosterRewardCardInfoFactory>().Create(row, _available);
            skins.insert(dynamic_cast<const SkinBoosterCardInfo&>(*card).SkinId);
        }
        return skins;
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    boosters_testing::BoostersRig _rig;
    std::vector<const Skins::BrevokSkin*> _available;
};

TEST_F(BoosterRewardCardInfoFactoryTest, AFragmentsRowPicksTheNamedSkinElseItsRarityElseAny) {
    struct Case {
        const char* rewardId;
        std::set<std::string> skins;
    };
    // COMMON gives only scout and hut because chief is not in the available list. The lower-case
    // "common" falls through to any skin, which shows that rarity names are matched with their
    // case.
    const Case cases[] = {{"knight", {"knight"}},
                          {"COMMON", {"scout", "hut"}},
                          {"EPIC", {"fort"}},
                          // Nothing available of that rarity, nor a skin of that id that may drop.
                          {"LEGENDARY", {"scout", "hut", "knight", "fort"}},
                          {"boss", {"scout", "hut", "knight", "fort"}},
                          {"common", {"scout", "hut", "knight", "fort"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardId);

        EXPECT_EQ(SkinsDrawnFor(Row(ERewardType::SKIN_FRAGMENTS, c.rewardId, 2, 2, 1)), c.skins);
    }
}

TEST_F(BoosterRewardCardInfoFactoryTest, AmountsStayInTheirRangeAndScaleByLevelForCurrencyByLevel) {
    // The rig's player is at level 1, so this rate turns the by-level row of 3 into 30. The plain
    // CURRENCY row is not scaled.
    _rig.inventory.economy.rates.rates[{"Soft", 1}] = 10.0f;
    auto& factory = _rig.Get<BoosterRewardCardInfoFactory>();
    std::set<int> amounts;
    for (int i = 0; i < 60; ++i) {
        auto card = factory.Create(Row(ERewardType::CURRENCY, "Hard", 2, 4, 1), _available);
        amounts.insert(dynamic_cast<const CurrencyBoosterCardInfo&>(*card).IncomeAmount);
    }
    auto scaled = factory.Create(Row(ERewardType::CURRENCY_BY_LEVEL, "Soft", 3, 3, 1), _available);

    // Both ends of the range 2 to 4 can be drawn, and nothing outside it.
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(dynamic_cast<const CurrencyBoosterCardInfo&>(*scaled).IncomeAmount, 30);
    // With no skin available the factory returns null and does not throw, so its caller has to
    // expect a row without a card. A reward type it makes no card for, such as SKINS_BOOSTER,
    // throws instead.
    EXPECT_EQ(factory.Create(Row(ERewardType::SKIN_FRAGMENTS, "COMMON", 1, 1, 1), {}), nullptr);
    EXPECT_THROW((void)factory.Create(Row(ERewardType::SKINS_BOOSTER, "booster_1", 1, 1, 1), _available),
                 std::invalid_argument);
}

TEST_F(BoosterRewardCardInfoFactoryTest, AGuaranteedRowIsInEveryBoosterAndDrawnFirst) {
    const BoosterConfig& config = *_rig.Get<BoosterConfigurator>().GetBoosterConfig("guaranteed_first");
    // Ten openings in a row show that the guarantee holds each time and not only on a fresh pity
    // state.
    for (int open = 0; open < 10; ++open) {
        SCOPED_TRACE(open);

        const auto rows = _rig.Get<BoosterPityOpenService>().Open(config);

        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows.front()->RewardId(), "RARE");
    }
    // The saved entry is named by the row's index 2, the booster id and the reward id. Reordering
    // the rows in the definition would therefore call for a different string here.
    EXPECT_NE(_store.GetString("pity_timer.state.guaranteed_first").find("2_guaranteed_first_RARE"), std::string::npos);
}

}  // namespace
}  // namespace brevok::Boosters
