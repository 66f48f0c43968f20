// The upgrade card of one type: the player's stat values, level and price, and how it can be paid.
#include "skins/upgrades/UpgradeItemDataProvider.h"

#include <gtest/gtest.h>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/meta/MetaController.h"
#include "battle/progress/ILevelSystem.h"
#include "battle/stats/IRoleStatsController.h"
#include "economy/currencies/CurrenciesFactory.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace brevok::Skins::Upgrades {
namespace {

using app::EUpgradeType;
using app::PlayerType;

// The stage keeps its default state in these tests, so no test here sets factors on the bots' or
// the neutrals' values.
class FakeLevelSystem final : public Gameplays::ILevelSystem {
public:
    [[nodiscard]] const Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    [[nodiscard]] const Gameplays::LevelStageConfig& LevelStageConfig() const override { return stage; }
    Gameplays::LevelStageConfig stage;
};

// Reports the campaign mode, which matches the single mode provider CardRig gives the controller.
class FakeLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] Gameplays::EGameMode GameMode() const override { return Gameplays::EGameMode::MAIN_SAGA; }
};

// The same value for every side and type. The tests compare the card with what the meta controller
// itself returns, so the number needs to be steady, not realistic.
class FixedRoleStats final : public Gameplays::IRoleStatsController {
public:
    [[nodiscard]] float GetActiveStatValue(PlayerType, EUpgradeType) override { return 0.5f; }
};

// Sells Soft or nothing: any other currency id is refused even with sells on. The two flags are
// separate so that the ads rule can be tested on each of them.
class FakeMiniShop final : public MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return insteadOfAds; }
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view id) const override {
        return sells && id == "Soft";
    }
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string) override {
        co_return app::EUIFlowExitReason::NONE;
    }
    bool insteadOfAds = false;
    bool sells = false;
};

class FakeAds final : public IUpgradeRewardedAds {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    bool enabled = false;
};

// Leaves the other settings at their defaults. Over an empty store, the default amount is the
// balance the player starts with.
Quenby::Currencies::CurrenciesConfigs SoftOnly(float amount) {
    Quenby::Currencies::CurrencyConfig soft;
    soft.Type = "Soft";
    soft.DefaultAmount = amount;
    return Quenby::Currencies::CurrenciesConfigs({soft});
}

// The card's services over the built-in curves, with the player holding 100 Soft.
struct CardRig {
    // The order of the members matters. Many of them take references to earlier ones in their
    // initializers, so moving one above something it uses would hand it an object that isn't built
    // yet.
    platform::InMemorySettingsStore store;
    economy_testing::FakeLevelProvider levels;
    FakeLevelSystem levelSystem;
    FakeLevelController levelController;
    UpgradesConfigs configs = UpgradesConfigs::CreateDefault();
    // The null is the place of the core upgrades gate, which this rig does without.
    PlayerUpgradesDataProvider player{store, configs, levels, nullptr};
    BotsUpgradesDataProvider bots{configs, levels, levelSystem};
    NeutralUpgradesDataProvider neutral{configs, levels, levelSystem};
    MainSagaUpgradesModeProvider mainSaga{bots, neutral};
    // The first null is the place of the debug provider, so levels here come from the saved or
    // curve data with no override.
    UpgradesController upgrades{player, configs, levelController, {&mainSaga}, nullptr, nullptr};
    FixedRoleStats roleStats;
    Gameplays::MetaController meta{upgrades, roleStats};
    Quenby::Currencies::CurrenciesConfigs currencyConfigs = SoftOnly(100.0f);
    Quenby::Currencies::CurrenciesFactory factory{currencyConfigs, store};
    Quenby::Currencies::CurrencyManager currencies{currencyConfigs, factory};
    FakeMiniShop miniShop;
    FakeAds ads;
    UpgradeItemDataProvider cards{meta, upgrades, player, currencies, miniShop, ads};
};

TEST(UpgradeItemDataProviderTest, TheCardHoldsThePlayersValuesLevelAndPrice) {
    CardRig rig;
    // A fresh player is at level 1, so adding one level gives the 2 expected below. It also makes
    // the current, next and base values belong to three different levels: 2, 3 and 1.
    rig.upgrades.Upgrade(EUpgradeType::Start, 1);

    const UpgradeItemData card = rig.cards.CreateDataFor(EUpgradeType::Start);

    EXPECT_EQ(card.UpgradeType, EUpgradeType::Start);
    EXPECT_EQ(card.Level, 2);
    EXPECT_FLOAT_EQ(card.CurrentValue, rig.meta.GetStatValue(PlayerType::Player, EUpgradeType::Start));
    EXPECT_FLOAT_EQ(card.NextValue, rig.meta.GetStatValue(PlayerType::Player, EUpgradeType::Start, 3));
    // The base value is the upgrade curve's value at level 1, asked of the upgrades controller
    // directly, while the current and next values are checked through the meta controller.
    EXPECT_FLOAT_EQ(card.BaseValue, rig.upgrades.GetUpgradeValue(PlayerType::Player, EUpgradeType::Start, 1));
    EXPECT_EQ(card.SoftPrice, rig.upgrades.GetUpgradeCost(EUpgradeType::Start));
    // Worked out from the price and the 100 Soft the rig starts with, so the check doesn't depend
    // on where the price falls on its curve.
    EXPECT_EQ(card.IsUpgradeBySoftAvailable, card.SoftPrice <= 100);
}

TEST(UpgradeItemDataProviderTest, SoftPaysWhenTheBalanceCoversThePrice) {
    CardRig rig;
    const int price = rig.cards.GetCost(EUpgradeType::Spawn);
    // Guards the sum below: with a price of 0 it would try to spend 101 out of 100.
    ASSERT_GT(price, 0);
    auto& soft = *rig.currencies.GetCurrency("Soft");
    // Leaves the balance exactly one short of the price. At a price of 100, it spends 100 - 100 +
    // 1 = 1 and leaves 99; earning 1 then reaches 100, which shows that an exact match is enough.
    // A price above 101 would make the amount to spend negative.
    soft.Spend(soft.Amount() - static_cast<float>(price) + 1.0f);
    EXPECT_FALSE(rig.cards.CanBeUpgradedByCurrency(EUpgradeType::Spawn));
    soft.Earn(1.0f);
    EXPECT_TRUE(rig.cards.CanBeUpgradedByCurrency(EUpgradeType::Spawn));
    EXPECT_TRUE(rig.cards.CreateDataFor(EUpgradeType::Spawn).IsUpgradeBySoftAvailable);
}

TEST(UpgradeItemDataProviderTest, AdsPayOnlyWhenEnabledAndTheMiniStoreDoesNotSellSoftInstead) {
    struct Case {
        bool adsEnabled;
        bool insteadOfAds;
        bool sellsSoft;
        bool expected;
    };
    // The expected result is adsEnabled && !(insteadOfAds && sellsSoft). With ads on, either shop
    // flag alone leaves ads available, as the fourth and fifth rows show; the last row has both
    // and turns them off.
    const Case cases[] = {
        {false, false, false, false}, {false, true, false, false}, {true, false, false, true},
        {true, false, true, true},    {true, true, false, true},   {true, true, true, false},
    };
    for (const Case& c : cases) {
        // A new rig for each row, so no flag or balance carries over to the next.
        CardRig rig;
        rig.ads.enabled = c.adsEnabled;
        rig.miniShop.insteadOfAds = c.insteadOfAds;
        rig.miniShop.sells = c.sellsSoft;
        // On failure the three flags print as digits in column order, so 111 points to the last
        // row.
        EXPECT_EQ(rig.cards.CreateDataFor(EUpgradeType::Start).IsUpgradeByAdsAvailable, c.expected)
            << c.adsEnabled << c.insteadOfAds << c.sellsSoft;
    }
}

}  // namespace
}  // namespace brevok::Skins::Upgrades
