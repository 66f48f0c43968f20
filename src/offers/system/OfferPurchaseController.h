// Moves every offer a registered purchase bought to purchased, whether or not its lifecycle runs
// (an offer bought in the store while it waits in cooldown is bought all the same). An offer whose
// running lifecycle already moved it for this purchase is left alone.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class IOffersPurchaseObserver;

class OfferPurchaseController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<IOffersPurchaseObserver&>;
    explicit OfferPurchaseController(IOffersPurchaseObserver& observer) : _observer(observer) {}
    OfferPurchaseController(const OfferPurchaseController&) = delete;
    OfferPurchaseController& operator=(const OfferPurchaseController&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    IOffersPurchaseObserver& _observer;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::OfferSystem
