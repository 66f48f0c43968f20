// How many times each product's content was applied ("IAP.purchase_applied_" + product id, an int), so a
// non-consumable is never applied twice. Reads and writes the settings store directly. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Purchases::Rewards {

class AppliedPurchasesDataManager final {
public:
    static constexpr std::string_view KeyPrefix = "IAP.purchase_applied_";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit AppliedPurchasesDataManager(platform::ISettingsStore& store) : _store(store) {}
    AppliedPurchasesDataManager(const AppliedPurchasesDataManager&) = delete;
    AppliedPurchasesDataManager& operator=(const AppliedPurchasesDataManager&) = delete;

    // The count is above 0.
    [[nodiscard]] bool IsPurchaseApplied(std::string_view productId) const;
    // The saved count, 0 when none was saved.
    [[nodiscard]] int GetPurchaseAppliedCount(std::string_view productId) const;
    void MarkAsPurchaseApplied(std::string_view productId, bool autoSave) {
        IncPurchaseAppliedCount(productId, autoSave);
    }
    // Writes count + 1; autoSave commits the store.
    void IncPurchaseAppliedCount(std::string_view productId, bool autoSave);
    void SetPurchaseAppliedCount(std::string_view productId, int value, bool autoSave);

private:
    platform::ISettingsStore& _store;
};

}  // namespace Quenby::Purchases::Rewards
