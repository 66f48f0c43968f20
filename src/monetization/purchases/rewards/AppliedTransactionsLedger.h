// The store orders whose content the game has granted, by product and transaction id
// ("IAP.applied_transactions", a JSON list), so an order the store delivers again (after a restart, a
// kill or a restore) grants nothing. Emulated payments (transaction "EMULATION") and empty ids are never
// entered. An unreadable saved list is logged and starts empty. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Purchases::Rewards {

class AppliedTransactionsLedger final {
public:
    static constexpr std::string_view SaveKey = "IAP.applied_transactions";
    static constexpr std::string_view EmulationTransactionId = "EMULATION";

    struct Entry {
        std::string _productId;
        std::string _transactionId;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit AppliedTransactionsLedger(platform::ISettingsStore& store);
    AppliedTransactionsLedger(const AppliedTransactionsLedger&) = delete;
    AppliedTransactionsLedger& operator=(const AppliedTransactionsLedger&) = delete;

    // Whether that transaction id belongs in the ledger at all (not empty, not emulated).
    [[nodiscard]] static bool IsTracked(std::string_view transactionId);
    // The product's content from that transaction was granted.
    [[nodiscard]] bool Contains(std::string_view productId, std::string_view transactionId) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }

    // Enters the transaction and writes the list to the store without committing it (the grant that
    // follows commits it); untracked or known transactions do nothing. True when it was entered.
    bool Add(std::string_view productId, std::string_view transactionId);

private:
    platform::ISettingsStore& _store;
    std::vector<Entry> _entries;
};

}  // namespace Quenby::Purchases::Rewards
