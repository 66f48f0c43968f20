/*
 * Listens for completed purchases and turns each into two reports built from the payment, its
 * catalogue product and the payer state. One revenue record serves both reports, and the flush
 * follows them.
 */
#include "monetization/purchases/analytics/PurchasesAnalyticsHandler.h"

#include "monetization/purchases/analytics/PurchaseAnalyticsEventData.h"
#include "monetization/purchases/analytics/PurchasesPayerStateHandler.h"
#include "monetization/purchases/core/IAPManager.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/revenue/IapRevenueAnalyticsEventData.h"

namespace Quenby::Purchases::Analytics {
namespace {

// Unknown and numbers outside the enum both end at the last line. The returned views point at
// literals, so they stay valid.
std::string_view TypeName(EProductType type) {
    switch (type) {
        case EProductType::Consumable:
            return "Consumable";
        case EProductType::NonConsumable:
            return "NonConsumable";
        case EProductType::Subscription:
            return "Subscription";
        case EProductType::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace

void PurchasesAnalyticsHandler::Initialize() {
    _subscriptions.Add(_purchases.PurchaseCompleted,
                       [this](const PaymentData& payment, const std::string& placement) {
                           OnPurchaseCompleted(payment, placement);
                       });
}

// Comparing the whole payment tells apart two restored ones that both find the count at 1: only
// the stored one matches. If the 1 was loaded from an earlier run, the stored payment is empty,
// which equals no payment, so the answer is false.
bool PurchasesAnalyticsHandler::IsFirstPurchase(const PaymentData& payment) const {
    // Count 0: the payer state has not seen this payment yet; else it is first when it made the count 1.
    return _payer.PurchasesCount() == 0 ||
           (_payer.PurchasesCount() == 1 && _payer.FirstPaymentData() == payment);
}

void PurchasesAnalyticsHandler::OnPurchaseCompleted(const PaymentData& payment,
                                                    const std::string& placement) {
    ProductData product;
    // Without the product there is no type, title, currency or price, so such a payment is not
    // reported at all.
    if (!_purchases.TryGetProduct(payment.ProductId, product)) {
        return;
    }
    const bool isFirst = IsFirstPurchase(payment);
    // The receipt and the signed transaction stay here: no back end needs them.
    Dravik::Analytics::IapRevenueAnalyticsEventData revenue;
    revenue.Id = payment.ProductId;
    revenue.Type = std::string(TypeName(product.ProductType));
    revenue.IsSubscription = product.ProductType == EProductType::Subscription;
    revenue.Title = product.Title;
    revenue.Currency = product.CurrencyIsoCode;
    revenue.Price = product.Price;
    revenue.TransactionId = payment.TransactionId;
    revenue.Placement = placement;
    _analytic.TrackIapRevenue(Dravik::Analytics::AnalyticMask(45), revenue);
    const PurchaseAnalyticsEventData purchase(isFirst, placement, payment.Source);
    // Holds the addresses of two locals, so the list must not be used after this method returns.
    Dravik::Analytics::AnalyticsEventsList events{&revenue, &purchase};
    _analytic.TrackPaymentSucceed(Dravik::Analytics::AnalyticMask(44), revenue, events, true);
    // Last, so that both reports have been handed over before the buffers are flushed.
    _analytic.FlushBuffer(Dravik::Analytics::AnalyticMask(36));
}

}  // namespace Quenby::Purchases::Analytics
