// The purchases library over a scripted store: the facade with its saved stores, ledger and registry on
// a store that counts its commits, and a stand-in for the game's grant that adds each payout's quantity to
// an int under "granted.<subtype>" through CommitReward, so a test sees what each commit held.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "monetization/purchases/rewards/IapRewardsController.h"
#include "monetization/purchases/store/EmulationPurchasesWrapper.h"
#include "monetization/purchases/store/IPurchasesWrapper.h"
#include "platform/async/TaskCompletionSource.h"
#include "support/FrameStepper.h"
#include "support/SaveCountingStore.h"

namespace purchases_tests {

using Quenby::Purchases::EProductPayoutType;
using Quenby::Purchases::EProductType;
using Quenby::Purchases::PaymentData;
using Quenby::Purchases::PaymentFailureData;
using Quenby::Purchases::ProductData;
using Quenby::Purchases::ProductPayoutsData;

// A store whose stages the test ends and whose orders it delivers by hand.
class ScriptedStore final : public Quenby::Purchases::Wrappers::IMainPurchasesWrapper {
public:
    struct Product {
        ProductData data;
        ProductPayoutsData payouts;
    };

    [[nodiscard]] std::string StoreName() const override { return "ScriptedStore"; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    [[nodiscard]] bool IsPurchasesInitialized() const override { return true; }
    [[nodiscard]] bool IsPurchasesInitializedSuccess() const override { return true; }
    bool TryGetProduct(std::string_view productId, ProductData& product) const override {
        auto found = products.find(std::string(productId));
        if (found == products.end()) {
            return false;
        }
        product = found->second.data;
        return true;
    }
    bool TryGetProductPayouts(std::string_view productId, ProductPayoutsData& payouts) const override {
        auto found = products.find(std::string(productId));
        if (found == products.end()) {
            return false;
        }
        payouts = found->second.payouts;
        return true;
    }
    [[nodiscard]] bool IsAvailableToPurchase(std::string_view productId) const override {
        return products.count(std::string(productId)) > 0;
    }
    bool TryPurchase(std::string_view productId) override {
        bought.emplace_back(productId);
        return true;
    }
    void ConfirmPurchase(std::string_view transactionId) override { confirmed.emplace_back(transactionId); }
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view productId) const override {
        return owned.count(std::string(productId)) > 0;
    }
    bool TryRestorePurchases() override {
        ++restores;
        return true;
    }
    platform::Task<bool> InitializeAsync(platform::CancellationToken) override {
        ++connections;
        co_return co_await connected.Task();
    }
    platform::Task<bool> InitializePurchasesAsync(platform::CancellationToken) override {
        ++purchaseFetches;
        co_return co_await purchasesFetched.Task();
    }

    // Adds a product with one payout of subtype and quantity.
    void AddProduct(const std::string& id, EProductType type, EProductPayoutType payoutType,
                    const std::string& subtype, double quantity) {
        Product product;
        product.data.ProductId = id;
        product.data.ProductType = type;
        product.data.Title = id;
        product.data.Price = 0.99;
        product.data.CurrencyIsoCode = "USD";
        product.payouts.Payouts.push_back({payoutType, subtype, quantity, subtype});
        products[id] = product;
    }
    // Delivers one paid cart item of an order.
    void Deliver(const std::string& productId, const std::string& transactionId, int quantity = 1) {
        PaymentData payment{productId, quantity,    transactionId, "receipt-" + transactionId,
                            "",        StoreName(), false};
        PurchaseCompleted.Invoke(payment);
    }

    std::map<std::string, Product> products;
    std::map<std::string, bool> owned;
    std::vector<std::string> bought;
    std::vector<std::string> confirmed;
    platform::TaskCompletionSource<bool> connected;
    platform::TaskCompletionSource<bool> purchasesFetched;
    int connections = 0;
    int purchaseFetches = 0;
    int restores = 0;
};

// One app run over a shared settings store: the saved stores load from it on construction.
struct PurchasesRun {
    explicit PurchasesRun(testing_support::SaveCountingStore& settings, ScriptedStore& store,
                          bool withGame = true)
        : store(store), settings(settings) {
        facade.Initialize();
        if (withGame) {
            pendingRewards.Added.Subscribe(
                [this](const Quenby::Purchases::Rewards::PendingReward& reward) { Grant(reward); });
        }
    }
    ~PurchasesRun() { facade.Dispose(); }

    // What the game does with a pending reward: grant every payout in the reward's commit.
    void Grant(const Quenby::Purchases::Rewards::PendingReward& reward) {
        ProductPayoutsData payouts;
        if (!facade.TryGetProductPayouts(reward.ProductId(), payouts)) {
            return;
        }
        controller.CommitReward(reward, [&] {
            for (const auto& payout : payouts.Payouts) {
                const std::string key = "granted." + payout.SubType;
                settings.SetInt(key, settings.GetInt(key) + static_cast<int>(payout.Quantity));
            }
            grants.push_back(reward);
        });
    }
    // Grants every waiting pending reward, as the game does at start-up.
    void GrantWaiting() {
        while (pendingRewards.PurchasesCount() > 0) {
            Grant(pendingRewards.GetPurchase(0));
        }
    }
    // Ends both start-up stages with success.
    void Connect() {
        task = facade.InitializeAsync();
        store.connected.TrySetResult(true);
        store.purchasesFetched.TrySetResult(true);
        stepper.Step(3);
    }

    testing_support::FrameStepper stepper;
    ScriptedStore& store;
    testing_support::SaveCountingStore& settings;
    Quenby::Purchases::PurchasesConfig config;
    Quenby::Purchases::Rewards::PendingPurchasesDataManager pendingPurchases{settings};
    Quenby::Purchases::Rewards::PendingRewardsDataManager pendingRewards{settings};
    Quenby::Purchases::Rewards::AppliedPurchasesDataManager applied{settings};
    Quenby::Purchases::Rewards::AppliedTransactionsLedger ledger{settings};
    brevok::IAPs::Registry::IAPPurchaseRegistry registry{settings};
    Quenby::Purchases::Rewards::IapRewardsController controller{pendingPurchases, pendingRewards, applied,
                                                                ledger,           registry,       settings};
    Quenby::Purchases::Wrappers::Emulation::EmulationPurchasesWrapper emulation{store};
    Quenby::Purchases::IAPManager facade{store, emulation, controller, config, nullptr};
    std::vector<Quenby::Purchases::Rewards::PendingReward> grants;
    platform::Task<bool> task;
};

}  // namespace purchases_tests
