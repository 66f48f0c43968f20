// Answers purchases at once, for developers, while its state is not NONE: a success with the
// transaction id, receipt and source "EMULATION", or a failure with the chosen reason. The facade
// sends new purchases here while it is active; lookups, restore and start-up stay with the store.
// Main thread.
#pragma once

#include <string_view>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/store/IPurchasesWrapper.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases::Wrappers::Emulation {

enum class EEmulationState { NONE = 0, SUCCESS = 1, FAILURE = 2 };

class EmulationPurchasesWrapper final {
public:
    static constexpr std::string_view EmulationValue = "EMULATION";

    using Inject = platform::di::Inject<IMainPurchasesWrapper&>;
    explicit EmulationPurchasesWrapper(IMainPurchasesWrapper& mainWrapper);
    EmulationPurchasesWrapper(const EmulationPurchasesWrapper&) = delete;
    EmulationPurchasesWrapper& operator=(const EmulationPurchasesWrapper&) = delete;

    [[nodiscard]] bool IsActive() const { return _emulationState != EEmulationState::NONE; }
    [[nodiscard]] EEmulationState EmulationState() const { return _emulationState; }
    void SetEmulationState(EEmulationState state) { _emulationState = state; }
    // The reason of emulated failures; until set it is 0, which names no reason.
    void SetEmulationFailureReason(EPurchaseFailureReason reason) { _purchaseFailureReason = reason; }
    // Answers at once through the events; false (with PurchaseFailed ProductUnavailable) when the
    // store cannot sell the product, and false without an event in state NONE.
    bool TryPurchase(std::string_view productId);

    platform::Event<const PaymentData&> PurchaseCompleted;
    platform::Event<const PaymentFailureData&> PurchaseFailed;

private:
    IMainPurchasesWrapper& _mainPurchasesWrapper;
    EEmulationState _emulationState = EEmulationState::NONE;
    EPurchaseFailureReason _purchaseFailureReason = static_cast<EPurchaseFailureReason>(0);
};

}  // namespace Quenby::Purchases::Wrappers::Emulation
