/*
 * Keeps one integer per product in the settings store and no copy in memory, so each read and
 * write here goes straight to that store.
 */
#include "monetization/purchases/rewards/AppliedPurchasesDataManager.h"

#include "platform/store/ISettingsStore.h"

namespace Quenby::Purchases::Rewards {
namespace {
// Saved counts are found again only through this exact text, so changing how it is built would
// make every product read as 0, applied or not.
std::string KeyOf(std::string_view productId) {
    return std::string(AppliedPurchasesDataManager::KeyPrefix) + std::string(productId);
}
}  // namespace

bool AppliedPurchasesDataManager::IsPurchaseApplied(std::string_view productId) const {
    return GetPurchaseAppliedCount(productId) > 0;
}

int AppliedPurchasesDataManager::GetPurchaseAppliedCount(std::string_view productId) const {
    return _store.GetInt(KeyOf(productId), 0);
}

// Without autoSave the new count waits for a later Save of the same store; ApplyPurchase relies on
// that to commit it together with the reward.
void AppliedPurchasesDataManager::IncPurchaseAppliedCount(std::string_view productId, bool autoSave) {
    SetPurchaseAppliedCount(productId, GetPurchaseAppliedCount(productId) + 1, autoSave);
}

void AppliedPurchasesDataManager::SetPurchaseAppliedCount(std::string_view productId, int value,
                                                          bool autoSave) {
    _store.SetInt(KeyOf(productId), value);
    if (autoSave) {
        _store.Save();
    }
}

}  // namespace Quenby::Purchases::Rewards
