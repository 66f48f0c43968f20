// The pack groups' services bound as the game binds them, over a settings store that counts its
// commits: currencies Soft, Hard (100), Supply and Skipit; the soft rate 150 at every level; the
// shipped store configs; the rewards collector with its grants recorded. Seams the tests steer: the
// purchases facade, the currency route, the rewards popup, the level, skip tokens and the supply
// switch. Store group templates are built from the shipped files and injected from the rig.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <BrevokSourceDir.h>
#include "abilities/bonuses/BonusAmountService.h"
#include "battle/balance/GainBalances.h"
#include "battle/meta/MetaConfig.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/meta/SoftRateProvider.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/supply/SupplyCurrencyProvider.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/rewards/RewardsAssetInstaller.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/StoreItemsConfig.h"
#include "economy/store/packs/StorePacksComponents.h"
#include "economy/store/packs/StorePacksInstaller.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "economy/support/AnalyticsRecorder.h"
#include "economy/support/FakeLevelProvider.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/UnavailablePurchasesFacade.h"
#include "monetization/purchases/ui/PurchasesUiComponents.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/store/Json.h"
#include "platform/ui/UiComponents.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"
#include "support/FrameStepper.h"
#include "support/SaveCountingStore.h"

namespace store_packs_tests {

// Counts the commits and keeps the Hard and Soft amounts each one made durable.
struct CommitCountingStore {
    // The hook reads the amounts back from the store at the moment of each commit, so a change
    // made in memory but not yet saved does not show in committed. Both strings are empty until
    // the first commit.
    CommitCountingStore() {
        live.onSave = [this] {
            committed = {live.GetString("Currency_Hard"), live.GetString("Currency_Soft")};
        };
    }
    // Copying is barred because the hook holds this object's address; a copy's hook would write
    // into the original.
    CommitCountingStore(const CommitCountingStore&) = delete;
    CommitCountingStore& operator=(const CommitCountingStore&) = delete;

    testing_support::SaveCountingStore live;
    std::pair<std::string, std::string> committed;
};

// A catalogue of products the test lists; purchases start as the test says and end when it says.
class FakePurchases final : public Quenby::Purchases::IPurchasesFacade {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    // Notes the attempt first and answers after, so started also holds refused attempts. Nothing
    // is owned or announced here; that waits for Complete or Fail.
    bool InitializePurchase(std::string_view productId, std::string_view placement) override {
        started.emplace_back(productId, placement);
        return accepts;
    }
    // Looks only at the ids in owned, whatever kind of product they name.
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view productId) const override {
        return owned.count(std::string(productId)) > 0;
    }
    // A product is known when it has a price here; payouts are kept apart, so a test can list one
    // without the other. On an unknown id the caller's product is left untouched.
    bool TryGetProduct(std::string_view productId, Quenby::Purchases::ProductData& product) const override {
        auto found = prices.find(std::string(productId));
        if (found == prices.end()) {
            return false;
        }
        product.ProductId = std::string(productId);
        product.LocalizedPriceText = found->second;
        return true;
    }
    // Replaces the caller's whole payout list on success and leaves it alone on failure. Payouts
    // keep the order the test gave them, which matters to a view that takes the first match.
    bool TryGetProductPayouts(std::string_view productId,
                              Quenby::Purchases::ProductPayoutsData& payouts) const override {
        auto found = contents.find(std::string(productId));
        if (found == contents.end()) {
            return false;
        }
        payouts = found->second;
        return true;
    }
    // Refuses every payout with an error text, so no reward can reach the collector by way of a
    // conversion here.
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string& error) const override {
        error = "not converted here";
        return false;
    }
    // Ownership is recorded before the event goes out, so a listener that asks
    // IsNonConsumablePurchased while handling it already gets true. No started purchase is
    // required, so a test can also complete a product that another group would have sold.
    void Complete(const std::string& productId, const std::string& placement = "store") {
        owned.insert(productId);
        Quenby::Purchases::PaymentData payment;
        payment.ProductId = productId;
        PurchaseCompleted.Invoke(payment, placement);
    }
    // Leaves owned as it is and always reports the placement "store", whatever placement the
    // purchase began with.
    void Fail(const std::string& productId) {
        Quenby::Purchases::PaymentFailureData failure;
        failure.ProductId = productId;
        PurchaseFailed.Invoke(failure, "store");
    }

    bool accepts = true;
    std::vector<std::pair<std::string, std::string>> started;
    std::set<std::string> owned;
    std::map<std::string, std::string> prices;
    std::map<std::string, Quenby::Purchases::ProductPayoutsData> contents;
};

class RecordingRoute final : public Quenby::Currencies::ICurrencyStoreRoute {
public:
    void Open(std::string_view currencyId, bool preferMinistore) override {
        opened.emplace_back(currencyId, preferMinistore);
    }
    // Always unlocked, so a shortage is not turned away for a closed store.
    [[nodiscard]] bool IsStoreUnlocked() const override { return true; }
    std::vector<std::pair<std::string, bool>> opened;
};

// Records each popup with the commits made before it showed.
class RecordingRewardsView final : public project::Rewards::IRewardsViewController {
public:
    // Keeps a reference, so the store must outlive this view; the fixture declares it first.
    explicit RecordingRewardsView(const CommitCountingStore& store) : _store(store) {}
    // One entry per reward, all with the same commit count because they belong to one popup. The
    // callback runs before this returns, as if the player had closed the popup at once, and it
    // runs for an empty list too.
    void Show(std::span<const project::Rewards::RewardEntityData> rewards,
              const project::Rewards::GiftBoxData&, const project::Rewards::DoubleRewardsData&,
              const project::Rewards::LocalizationData&, std::function<void()> completed) override {
        for (const auto& reward : rewards) {
            shown.push_back({reward, _store.live.saves, _store.committed});
        }
        if (completed) {
            completed();
        }
    }
    platform::Task<void> Show(const project::Rewards::RewardEntityData& reward,
                              const project::Rewards::GiftBoxData&,
                              const project::Rewards::DoubleRewardsData&,
                              const project::Rewards::LocalizationData&) override {
        // The commit count and amounts are copied here, at the moment of showing, so later saves
        // do not alter the entry.
        shown.push_back({reward, _store.live.saves, _store.committed});
        // The task is already finished when it is returned, so code awaiting the popup has nothing
        // to wait for.
        platform::TaskCompletionSource<void> done;
        done.TrySetResult();
        return done.Task();
    }
    struct Shown {
        project::Rewards::RewardEntityData reward;
        // The running total of commits, not the number for this purchase; tests subtract a count
        // they took before the click.
        int savesBefore = 0;
        std::pair<std::string, std::string> committed;
    };
    std::vector<Shown> shown;

private:
    const CommitCountingStore& _store;
};

// Owns no skins and turns down each unlock or fragment grant, so skin rewards have no effect in
// these tests.
class NoSkins final : public project::Rewards::ISkinRewardsReceiver {
public:
    [[nodiscard]] bool HasSkin(std::string_view) const override { return false; }
    bool TryUnlockSkin(std::string_view, std::string_view, int, std::string_view) override { return false; }
    bool TryEarnFragments(std::string_view, int, std::string_view, int, std::string_view) override {
        return false;
    }
    void TrackCardsEarned(std::span<const std::pair<std::string, int>>) override {}
};

class NoBoosters final : public project::Rewards::IBoosterInventory {
public:
    void Add(std::string_view, int) override {}
};

class NoStickers final : public project::Rewards::IStickerPackQueue {
public:
    void AddToQueue(std::string_view, std::string_view) override {}
};

// Answers 0 for any currency, level and factor. The coin packs' amounts therefore cannot come from
// here; they rest on the rate set in _meta.
class FixedRates final : public project::Rewards::ILevelRewardCalculator {
public:
    [[nodiscard]] int GetRewardWithFactor(std::string_view, int, float) const override { return 0; }
};

class SwitchableSkipits final : public project::Rewards::ISkipitProvider {
public:
    [[nodiscard]] bool IsSkipitsEnabled() const override { return enabled; }
    // Public so a test can flip it after the container has started; the next call sees the new
    // value.
    bool enabled = true;
};

class SwitchableSupply final : public Quenby::Currencies::ISupplyCurrencySwitch {
public:
    [[nodiscard]] bool IsSupplyCurrencyEnabled() const override { return enabled; }
    bool enabled = true;
};

// Returns an empty string when the file cannot be opened, so a misspelt name shows up later, when
// the text is parsed.
inline std::string ReadShipped(const std::string& relative) {
    std::ifstream stream(std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / relative);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

class StorePacksFixture : public ::testing::Test {
protected:
    StorePacksFixture() {
        // Component types and their injectors are registered before any template is built, since
        // templates look components up in this registry.
        platform::RegisterUiComponents(_registry, _injectors);
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        brevok::Store::RegisterStorePacksComponents(_registry, _injectors);
        Quenby::Purchases::UI::RegisterPurchasesUiComponents(_registry);

        // One step of 150 starting at level 1. With it a pack of factor 3 is worth 3 * 150 = 450
        // Soft.
        _meta.CurrencyByLevelRateConfig().SetBalance(
            {{"Soft", brevok::Gameplays::GainBalances({{1, 150.0f}}, {})}});
        auto& c = _container;
        // Fakes are bound under the interface the game code asks for, not under their own types.
        // They belong to the fixture, and tests keep changing them after this point.
        c.BindInstance<platform::ISettingsStore>(store.live);
        c.BindInstance<brevok::Gameplays::ILevelProvider>(level);
        c.BindInstance<project::Rewards::ILevelRewardCalculator>(_rates);
        c.BindInstance<project::Rewards::ISkipitProvider>(skipits);
        c.BindInstance<project::Rewards::ISkinRewardsReceiver>(_skins);
        c.BindInstance<project::Rewards::IBoosterInventory>(_boosters);
        c.BindInstance<project::Rewards::IStickerPackQueue>(_stickers);
        c.BindInstance<project::Rewards::IRewardsViewController>(rewardsView);
        c.BindInstance<Quenby::Currencies::ICurrencyStoreRoute>(route);
        c.BindInstance<Quenby::Currencies::ISupplyCurrencySwitch>(supply);
        c.BindInstance(_meta);
        analytics.Bind(c);
        c.Bind<brevok::Gameplays::SoftRateProvider>().AsSingle();
        c.Bind<brevok::Gameplays::SoftByLevelRewardCalculator>().AsSingle();
        c.Bind<brevok::Bonuses::BonusAmountService>().AsSingle();
        // Hard is the only currency that starts above zero, which gives tests 100 to spend. An id
        // missing from this list, such as Gold, is unknown to the currency manager.
        Quenby::Currencies::CurrenciesAssetInstaller(
            Quenby::Currencies::CurrenciesConfigs::Load(nlohmann::ordered_json::parse(R"({"currencies": [
            {"type": "Soft", "default_amount": 0}, {"type": "Hard", "default_amount": 100},
            {"type": "Supply", "default_amount": 0}, {"type": "Skipit", "default_amount": 0},
            {"type": "PvpScores"}, {"type": "Wheel_Spin"}, {"type": "album_stars"},
            {"type": "IdleEarning_InstantReward"}]})"),
                                                        "rig"))
            .InstallBindings(c);
        Quenby::Currencies::SupplyCurrencyModuleInstaller().InstallBindings(c);
        c.Bind<Quenby::Currencies::CurrencyButtonClickService>().AsSingle();
        project::Rewards::RewardsAssetInstaller().InstallBindings(c);
        c.Bind<Dravik::Analytics::InAppPurchasesAnalytic>().AsSingle();
        c.Bind<brevok::Store::StoreAnalytics>().AsSingle();
        c.Bind<brevok::Store::StoreAnalyticsHandler>().AsSingle();
        brevok::Store::StorePacksInstaller().InstallBindings(c);
        nlohmann::json shipped;
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(platform::Json::TryParseFile(
            (std::filesystem::path(BREVOK_SOURCE_DIR) / "assets/configs/store_items.json").string(),
            shipped));
        storeItems = brevok::Store::StoreItemsConfig::Load(nlohmann::ordered_json(shipped), "store_items");
        // The groups read these same sections, so a test may call SetBalance on storeItems after
        // the container has started and see the new rows at the next Show.
        c.BindInstance(storeItems.StarterPacks());
        c.BindInstance(storeItems.HardPacks());
        c.BindInstance(storeItems.SoftPacks());
        c.BindInstance(storeItems.SkipitPacks());
        c.BindInstance(storeItems.SupplyPacks());
        c.BindInstance(storeItems.Consumables());
    }
    // Disposes in the body, while the fakes, the store and the scene are still alive, so services
    // being shut down can still reach them.
    ~StorePacksFixture() override { _container.Dispose(); }

    // Builds the shipped template ui/store/<name>.json, injected from the rig.
    platform::GameObject& MakeGroup(const std::string& name) {
        // Binding the facade is put off until the first group or service is asked for, which lets
        // a derived fixture or a test choose it first. After that, changing the pointer has no
        // effect.
        if (!_started) {
            _container.BindInstance<Quenby::Purchases::IPurchasesFacade>(*facade);
            _container.Start();
            _started = true;
        }
        auto parsed =
            platform::Template::Parse(ReadShipped("ui/store/" + name + ".json"), "ui/store/" + name);
        EXPECT_NE(parsed, nullptr);
        // Local, as the objects it makes live in the fixture's scene and not in it; the returned
        // reference stays good for the test.
        platform::Templates templates(_registry);
        // Each component is injected from the container as it is created, which is why the
        // container has to be started first.
        platform::GameObject* made = templates.Instantiate(
            *parsed, _scene, nullptr,
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        EXPECT_NE(made, nullptr);
        return *made;
    }
    template <class T>
    T& Get() {
        // The same start as in MakeGroup, for tests that need a service and no group. The flag is
        // shared, so whichever is called first does the work once.
        if (!_started) {
            _container.BindInstance<Quenby::Purchases::IPurchasesFacade>(*facade);
            _container.Start();
            _started = true;
        }
        return _container.Resolve<T>();
    }

    // Declared first because the scene manager and the container below are both built from its
    // loop.
    testing_support::FrameStepper _stepper;
    CommitCountingStore store;
    economy_testing::FakeLevelProvider level;
    SwitchableSkipits skipits;
    SwitchableSupply supply;
    FakePurchases purchases;
    Dravik::Monetization::UnavailablePurchasesFacade unavailable;
    // The facade the groups get; set before the first group is made.
    Quenby::Purchases::IPurchasesFacade* facade = &purchases;
    RecordingRoute route;
    // Has to follow store, which it refers to.
    RecordingRewardsView rewardsView{store};
    economy_testing::AnalyticsRecorder analytics;
    brevok::Store::StoreItemsConfig storeItems;

private:
    FixedRates _rates;
    NoSkins _skins;
    NoBoosters _boosters;
    NoStickers _stickers;
    brevok::Gameplays::MetaConfig _meta;
    bool _started = false;

protected:
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    // Members are built in the order they are declared: the manager must exist before the scene it
    // creates on the next line.
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("store");
    // Declared last, so it is the first member to be destroyed, ahead of the instances bound into
    // it.
    platform::di::Container _container{&_stepper.Loop()};
};

}  // namespace store_packs_tests
