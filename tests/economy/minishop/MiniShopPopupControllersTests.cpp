// The mini popups' controllers and the pieces they choose with: the mini stores' popup per currency,
// the sources grouped by item type, and the amount a popup follows.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "economy/minishop/IMiniShopFragments.h"
#include "economy/minishop/MiniShopItemAmountSource.h"
#include "economy/minishop/MiniShopSourcesProvider.h"
#include "economy/minishop/MiniStorePopupController.h"
#include "economy/minishop/MiniStoresRemoteConfig.h"
#include "menu/shell/PopupDISpawnService.h"

namespace brevok::MiniShop {
namespace {

// Drives three separate pieces through small fakes, without real popups. The spawner records each
// requested name and returns null, so the popup controller's choice is read from `spawned`. The
// sources provider is fed a config built in the test, and the amount source is driven by firing
// the fragments' `Changed` event by hand.
class RecordingSpawner final : public Menu::IGamePopupDiSpawnService {
public:
    platform::Popup* SpawnPopup(std::string_view popupName, bool) override {
        spawned.emplace_back(popupName);
        return nullptr;
    }
    // Forwarding to `SpawnPopup` puts both ways of opening a popup into one list, so the test need
    // not know which one the controller uses.
    platform::Popup* ShowPopup(std::string_view popupName, bool withInjection) override {
        return SpawnPopup(popupName, withInjection);
    }
    using IPopupDiSpawnService::SpawnPopup;
    std::vector<std::string> spawned;
};

class FakeFragments final : public IMiniShopFragments {
public:
    [[nodiscard]] int GetFragmentsAmountFor(std::string_view skinId) const override {
        // The starting amount of 6 can only come from this query, as no event has fired when the
        // test reads it.
        return skinId == "fighter_ranger" ? 6 : 0;
    }
};

TEST(MiniStorePopupControllerTest, ServesSoftHardAndSupplyIgnoringCaseAndNothingElse) {
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    const std::vector<Quenby::RemoteConfigs::RemoteConfigConsumerParams> consumers{{"store", {}}};
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages{consumers, states};
    // `Find` is dereferenced directly, so the consumer list above must contain an entry named
    // "store".
    MiniStoresRemoteConfig remote(*storages.Find("store"));
    RecordingSpawner spawner;
    MiniStorePopupController controller(spawner, remote);

    EXPECT_FALSE(controller.IsOpenMiniStoreInsteadOfAds()) << "the switch is off when absent";
    EXPECT_TRUE(controller.IsAvailableForCurrency("soft"));
    EXPECT_FALSE(controller.IsAvailableForCurrency("Wheel_Spin"));
    (void)controller.ShowCurrencyPopupAsync("soft");
    (void)controller.ShowCurrencyPopupAsync("SUPPLY");
    // The name is chosen by currency and not pasted from the argument: "SUPPLY" still yields
    // "UISupplyMinistorePopup".
    EXPECT_EQ(spawner.spawned, (std::vector<std::string>{"UISoftMinistorePopup", "UISupplyMinistorePopup"}));
    EXPECT_THROW((void)controller.ShowCurrencyPopupAsync("Wheel_Spin"), std::invalid_argument);
}

TEST(MiniShopSourcesProviderTest, GroupsIgnoreCaseAndKeepConfigOrder) {
    MiniShopSourcesConfig config;
    config.Sources = {
        {"Hard", "store/Hard", ""}, {"Soft", "store/Soft", ""}, {"hard", "store/iap_purchase", "gems"}};
    MiniShopSourcesProvider provider(config);

    ASSERT_TRUE(provider.HasSources("HARD"));
    // "Hard" and "hard" fall into one group although "Soft" stands between them, and the first and
    // third entries keep that order.
    const auto& hard = provider.GetSources("hard");
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0].SourceId, "store/Hard");
    EXPECT_EQ(hard[1].Data, "gems");
    // "Shard" contains "hard", so this shows that whole names are compared. Asking for an absent
    // group throws, which makes `HasSources` the check to do first.
    EXPECT_FALSE(provider.HasSources("Shard"));
    EXPECT_THROW((void)provider.GetSources("Shard"), std::out_of_range);
}

TEST(MiniShopItemAmountSourceTest, AShardAmountFollowsItsSkinWhateverTheCaseAndStopsWhenDisposed) {
    FakeFragments fragments;
    auto source = MiniShopItemAmountSource::FromFragments(fragments, "fighter_ranger");
    std::vector<int> seen;
    source->AmountChanged.Subscribe([&](int amount) { seen.push_back(amount); });

    EXPECT_EQ(source->Amount(), 6);
    fragments.Changed.Invoke("FIGHTER_RANGER", 7);
    fragments.Changed.Invoke("fighter_tank", 9);
    source->Dispose();
    fragments.Changed.Invoke("fighter_ranger", 8);

    // Only the 7 arrives: the 9 belongs to another skin, the 8 comes after `Dispose`, and the
    // starting 6 is read through `Amount` without being announced.
    EXPECT_EQ(seen, (std::vector<int>{7}));
}

}  // namespace
}  // namespace brevok::MiniShop
