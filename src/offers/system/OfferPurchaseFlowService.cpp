/*
 * Carries one offer purchase from the tap to its end in a single optional context.
 * TryStartPurchase fills it; the facade's events, a deferral or the time limit empty it, and a
 * completion is also reported to analytics. The context and its time limit belong together:
 * ClearPendingPurchase ends both, and each new start gets a fresh cancellation source. Events are
 * matched to the pending purchase by product id, ignoring case. Initialize has to run before a
 * purchase starts, or its answer is not heard.
 */
#include "offers/system/OfferPurchaseFlowService.h"

#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/core/IAPManager.h"
#include "offers/core/OfferDefinition.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/core/OfferIdEquality.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "offers/system/OfferSystemConfig.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"

namespace brevok::OfferSystem {

OfferPurchaseFlowService::OfferPurchaseFlowService(
    Quenby::Purchases::IPurchasesFacade& purchases, OfferDefinitionsCollection& definitions,
    Dravik::Analytics::InAppPurchasesAnalytic& paymentAnalytics, OfferSystemAnalytics& analytics,
    OfferSystemConfig& config, Quenby::Purchases::IAPManager* manager)
    : _purchases(purchases),
      _definitions(definitions),
      _paymentAnalytics(paymentAnalytics),
      _analytics(analytics),
      _config(config),
      _manager(manager) {}

// A time limit still waiting would use this object's members when it resumes, so it is cancelled
// here even if Dispose was not called.
OfferPurchaseFlowService::~OfferPurchaseFlowService() {
    _timeLimit.Cancel();
}

void OfferPurchaseFlowService::Initialize() {
    _subscriptions.Add(_purchases.PurchaseCompleted,
                       [this](const Quenby::Purchases::PaymentData& payment, const std::string& placement) {
                           OnPurchaseCompleted(payment, placement);
                       });
    _subscriptions.Add(_purchases.PurchaseFailed,
                       [this](const Quenby::Purchases::PaymentFailureData& failure, const std::string&) {
                           OnPurchaseEnded(failure.ProductId);
                       });
    // The manager is optional. Without it no deferral is heard, and a deferred purchase stays
    // pending until the facade reports its end or the time limit runs out.
    if (_manager != nullptr) {
        // A deferred purchase (waiting for someone's approval) may complete in another session;
        // the registry still moves the offer then.
        _subscriptions.Add(
            _manager->PurchaseDeferred,
            [this](const std::string& productId, const std::string&) { OnPurchaseEnded(productId); });
    }
}

void OfferPurchaseFlowService::Dispose() {
    _subscriptions.Clear();
    _timeLimit.Cancel();
}

bool OfferPurchaseFlowService::TryStartPurchase(const OfferUIModel& model) {
    if (_pendingPurchase.has_value()) {
        return false;
    }
    OfferDefinition* definition = _definitions.GetById(model.Id());
    if (definition == nullptr) {
        platform::Log::Error("OfferPurchaseFlowService", "TryStartPurchase",
                             "Offer definition not found for offer id: " + model.Id());
        return false;
    }
    PendingPurchaseContext context;
    context.Definition = definition;
    context.Model = model;
    // Fixed at the start, because the cycle count may have moved on by the time the purchase
    // completes. With CycleCount() at 2, the purchase is reported as number 3.
    context.OfferNum = definition->CycleCount() + 1;
    // A product the facade does not know does not stop the purchase: the gap is logged, the click
    // goes unreported, and OnPurchaseCompleted asks for the product again.
    context.HasCachedProductData = _purchases.TryGetProduct(model.IAPId(), context.ProductData);
    if (!context.HasCachedProductData) {
        LogProductNotFound("TryStartPurchase", model.IAPId());
    }
    // Copied out because context is moved from below, and the pending purchase may already be
    // cleared when the click is reported.
    const bool hasProduct = context.HasCachedProductData;
    const Quenby::Purchases::ProductData product = context.ProductData;
    // Taken before the facade is asked: a second tap before the facade answers must find it.
    _pendingPurchase = std::move(context);
    // Ends any earlier limit and makes a new source, so the token handed out below belongs to this
    // purchase alone.
    _timeLimit.Cancel();
    _timeLimit = platform::CancellationTokenSource();
    if (!_purchases.InitializePurchase(model.IAPId(), model.Id())) {
        ClearPendingPurchase();
        return false;
    }
    if (hasProduct) {
        _analytics.TrackOfferClick(*definition, model, product);
    }
    // The facade may have ended the purchase during InitializePurchase. No time limit is started
    // then, though the start still counts as a success.
    if (_pendingPurchase.has_value()) {
        _timeLimitTask = DropAfterTimeLimit(_config.PendingPurchaseTimeoutSeconds(), _timeLimit.Token());
    }
    return true;
}

void OfferPurchaseFlowService::OnPurchaseCompleted(const Quenby::Purchases::PaymentData& payment,
                                                   const std::string& placement) {
    if (!_pendingPurchase.has_value() ||
        !EqualsIgnoreCase(_pendingPurchase->ProductId(), payment.ProductId)) {
        return;
    }
    // Copied before clearing, since the reset destroys the context that the reports below need.
    const PendingPurchaseContext context = *_pendingPurchase;
    ClearPendingPurchase();
    Quenby::Purchases::ProductData product = context.ProductData;
    bool hasProduct = context.HasCachedProductData;
    // Second try for a product that was not found at the start. If it is still missing, the offer
    // purchase report is skipped, but the payment report is sent all the same.
    if (!hasProduct) {
        hasProduct = _purchases.TryGetProduct(context.ProductId(), product);
        if (!hasProduct) {
            LogProductNotFound("OnPurchaseCompleted", context.ProductId());
        }
    }
    if (hasProduct) {
        _analytics.TrackOfferPurchase(*context.Definition, context.Model, product, context.OfferNum);
    }
    _paymentAnalytics.TrackPackagePayment(payment.ProductId, context.Definition->Id(), placement);
}

void OfferPurchaseFlowService::OnPurchaseEnded(const std::string& productId) {
    // Shared by failure and deferral. An event for another product, or one that comes with nothing
    // pending, changes nothing.
    if (_pendingPurchase.has_value() && EqualsIgnoreCase(_pendingPurchase->ProductId(), productId)) {
        ClearPendingPurchase();
    }
}

void OfferPurchaseFlowService::ClearPendingPurchase() {
    _pendingPurchase.reset();
    _timeLimit.Cancel();
}

platform::Task<void> OfferPurchaseFlowService::DropAfterTimeLimit(double seconds,
                                                                  platform::CancellationToken token) {
    // Waits on the token whose source ClearPendingPurchase cancels, which ties the limit to its
    // own purchase and keeps it from dropping a later one.
    co_await platform::Delay(seconds, platform::DelayType::Unscaled, token);
    if (_pendingPurchase.has_value()) {
        platform::Log::Warning("OfferPurchaseFlowService", "DropAfterTimeLimit",
                               "the purchase of '" + _pendingPurchase->ProductId() + "' got no answer in " +
                                   std::to_string(seconds) + " s; offer purchases are open again");
        // A plain reset is enough, as the limit itself has just run out. A completion that comes
        // later and finds nothing pending is not reported by this service.
        _pendingPurchase.reset();
    }
}

void OfferPurchaseFlowService::LogProductNotFound(const char* method, const std::string& productId) {
    platform::Log::Error("OfferPurchaseFlowService", method, "Offer product not found: " + productId);
}

}  // namespace brevok::OfferSystem
