// The currencies of the built game's top bar: the skip currency's counter shows exactly while the
// skip currency is in play and the supply counter exactly while the inventory's supply switch is on
// (off in the shipped sheet); the skin upgrades read the same supply provider.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "composition/harness/HumanFinger.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/supply/SupplyCurrencyProvider.h"
#include "menu/rewards/SkipitProvider.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace project {
namespace {

// Boots the composed game, answers its consent windows and compares the top bar's counters with
// the providers that decide them. The fixture steps the game until the menu's play button is
// ready, so both tests start from a settled menu. The first test then reads providers and scene
// objects side by side, while the second changes the inventory config at run time and asks the
// providers again.
constexpr double FrameSeconds = 1.0 / 60.0;

class TopBarCurrenciesScenarioTest : public harness::FingerScenarioTest {
protected:
    void SetUp() override {
        Start(harness::ComposedGame::Settings{3, FrameSeconds, 2, {}});
        // The order matters: the consent form is tapped only after the GDPR panel has been
        // accepted, and play is awaited last. A failed assertion here ends SetUp, and gtest then
        // skips the test body.
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
        ASSERT_TRUE(StepUntil([this] { return Ready("MenuCanvas/MainMenu/play"); }, 60.0));
    }

    // Callers check for null before using the result. A hidden counter must still be found, as the
    // supply one is, so null means a missing object and not an inactive one.
    [[nodiscard]] platform::GameObject* Counter(const char* currency) const {
        return _game->Finder().FindObject(std::string("MenuCanvas/MainMenu/top_bar/currencies/") + currency);
    }
};

TEST_F(TopBarCurrenciesScenarioTest, TheSkipitAndSupplyCountersFollowTheirCurrenciesAvailability) {
    platform::di::Container& container = _game->Container();
    auto& skipits = container.Resolve<brevok::Menu::SkipitProvider>();
    auto& supply = container.Resolve<Quenby::Currencies::SupplyCurrencyProvider>();

    for (const char* always : {"soft", "hard"}) {
        ASSERT_NE(Counter(always), nullptr) << always;
        EXPECT_TRUE(Counter(always)->ActiveSelf()) << always;
    }
    ASSERT_NE(Counter("skipit"), nullptr);
    EXPECT_EQ(Counter("skipit")->ActiveSelf(), skipits.IsSkipitsEnabled());
    // Pins the value itself, since the comparison above would also pass with both sides false.
    EXPECT_TRUE(skipits.IsSkipitsEnabled()) << "rewarded ads are on in the shipped game";
    ASSERT_NE(Counter("supply"), nullptr);
    EXPECT_FALSE(supply.IsEnabled()) << "the shipped inventory sheet keeps supply off";
    EXPECT_FALSE(Counter("supply")->ActiveSelf());
}

TEST_F(TopBarCurrenciesScenarioTest, TheSupplySwitchOfTheInventoryDecidesTheSkinUpgradesCurrency) {
    platform::di::Container& container = _game->Container();
    auto& skins = container.Resolve<brevok::Skins::ISupplyCurrencyProvider>();
    EXPECT_FALSE(skins.IsEnabled());

    auto& inventory = container.Resolve<brevok::Inventory::InventoryConfig>();
    const auto& data = inventory.RemoteConfigData();
    // Hands the three current values back, so only the last argument, the supply switch, changes.
    // Both providers are asked again after this call, with no restart or new container in between.
    inventory.SetConfigBalance(data.EnableNotifierOnAds, data.AdsMode, data.IsMinishopEnabled, true);

    EXPECT_TRUE(skins.IsEnabled()) << "the switch is read when asked";
    EXPECT_TRUE(container.Resolve<Quenby::Currencies::SupplyCurrencyProvider>().IsEnabled());
    Quenby::Currencies::Currency* currency = skins.GetCurrency();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->Id(), "Supply");
}

}  // namespace
}  // namespace project
