// The developer panel's "Purchases" page ("IAP" tab): the store's state, the emulation (off, every
// purchase succeeds, or every purchase fails with the chosen reason), a restore, and what the saved
// stores hold. The emulation is set only here. Bound as a page; made only with the panel.
#pragma once

#include <array>
#include <string>

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/devpanel/BaseDevToolHandler.h"

namespace Quenby::Purchases {
class IAPManager;
}

namespace brevok::IAPs {

class PurchasesDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "IAP";
    static constexpr const char* Title = "Purchases";
    static constexpr const char* RestoreButton = "RESTORE PURCHASES";
    static constexpr const char* RestorePlacement = "dev/restore";
    // The emulation states in their order: NONE, SUCCESS, FAILURE.
    static constexpr std::array<const char*, 3> EmulationStates = {"Store", "Emulate success",
                                                                   "Emulate failure"};
    // The failure reasons the emulation offers, in this order.
    static constexpr std::array<Quenby::Purchases::EPurchaseFailureReason, 8> FailureReasons = {
        Quenby::Purchases::EPurchaseFailureReason::UserCancelled,
        Quenby::Purchases::EPurchaseFailureReason::PaymentDeclined,
        Quenby::Purchases::EPurchaseFailureReason::DuplicateTransaction,
        Quenby::Purchases::EPurchaseFailureReason::ExistingPurchasePending,
        Quenby::Purchases::EPurchaseFailureReason::ProductUnavailable,
        Quenby::Purchases::EPurchaseFailureReason::SignatureInvalid,
        Quenby::Purchases::EPurchaseFailureReason::StoreNotConnected,
        Quenby::Purchases::EPurchaseFailureReason::Unknown};

    using Inject = platform::di::Inject<platform::DevToolController*, Quenby::Purchases::IAPManager&>;
    PurchasesDevTool(platform::DevToolController* controller, Quenby::Purchases::IAPManager& facade);

    // The reason's member name ("UserCancelled"); the shared value 2 reads as ProductUnavailable.

    // The page's body; public so a test can draw it without a panel.
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    Quenby::Purchases::IAPManager& _facade;
    int _failureReason = 0;
    std::string _lastRestore;
};

}  // namespace brevok::IAPs
