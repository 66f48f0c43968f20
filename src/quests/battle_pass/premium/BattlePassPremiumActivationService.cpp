/*
 * Finds premium that was paid for but not yet applied by comparing the transaction ids in the
 * purchase registry with the list of ids already counted. The constructor loads that list from the
 * store, so it is ready when Initialize makes its comparison. Counting sets the new text in the
 * store without committing it, so the callers finish with one store Save.
 */
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"

namespace brevok::BattlePass {

namespace {

constexpr const char* ClassName = "BattlePassPremiumActivationService";

}  // namespace

BattlePassPremiumActivationService::BattlePassPremiumActivationService(
    BattlePassStateService& state, BattlePassPremiumPurchaseService& purchase,
    const IAPs::Registry::IAPPurchaseRegistry& registry, platform::ISettingsStore& store)
    : _state(state), _purchase(purchase), _registry(registry), _store(store) {
    if (!_store.HasKey(CountedTransactionsKey)) {
        return;
    }
    const nlohmann::json json =
        nlohmann::json::parse(_store.GetString(CountedTransactionsKey), nullptr, false);
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    if (json.is_discarded() || !json.is_array()) {
        platform::Log::Error(
            ClassName, ClassName,
            std::string("the saved '") + CountedTransactionsKey + "' does not parse; it starts empty");
        return;
    }
    for (const nlohmann::json& id : json) {
        if (id.is_string()) {
            _counted.push_back(id.get<std::string>());
        }
    }
}

void BattlePassPremiumActivationService::Initialize() {
    _subscriptions.Add(_purchase.PurchaseCompleted, [this] { ActivatePremium(); });
    // Transactions held when a season begins were paid in an earlier one.
    _subscriptions.Add(_state.SeasonChanged, [this] {
        CountHeldTransactions();
        _store.Save();
    });
    ActivateUncountedPremium();
}

// The ids and the flag are both written before the single Save, and listeners are told after it.
void BattlePassPremiumActivationService::ActivatePremium() {
    CountHeldTransactions();
    _state.WritePremiumActivated();
    _store.Save();
    PremiumActivated.Invoke();
}

std::vector<std::string> BattlePassPremiumActivationService::UncountedTransactions() const {
    std::vector<std::string> uncounted;
    for (const IAPs::Registry::IAPPurchaseRecord& record : _registry.AllPurchaseRecords()) {
        // IsPremiumProduct matches the running season's product, so transactions of other products
        // are left out and the result is empty without a season.
        if (_purchase.IsPremiumProduct(record.ProductId()) &&
            std::find(_counted.begin(), _counted.end(), record.TransactionId()) == _counted.end()) {
            uncounted.push_back(record.TransactionId());
        }
    }
    return uncounted;
}

void BattlePassPremiumActivationService::ActivateUncountedPremium() {
    if (UncountedTransactions().empty()) {
        return;
    }
    // Premium is already on, so the new ids are recorded without raising PremiumActivated again.
    if (_state.IsPremiumActivated()) {
        CountHeldTransactions();
        _store.Save();
        return;
    }
    platform::Log::Info(ClassName, "Initialize",
                        "a paid premium not yet applied activates the running season's");
    ActivatePremium();
}

void BattlePassPremiumActivationService::CountHeldTransactions() {
    const std::vector<std::string> uncounted = UncountedTransactions();
    if (uncounted.empty()) {
        return;
    }
    // With a counted and the registry holding a and b, b alone is appended, so no id enters the
    // list twice through the registry comparison.
    _counted.insert(_counted.end(), uncounted.begin(), uncounted.end());
    WriteCounted();
}

void BattlePassPremiumActivationService::WriteCounted() {
    _store.SetString(CountedTransactionsKey, nlohmann::json(_counted).dump());
}

}  // namespace brevok::BattlePass
