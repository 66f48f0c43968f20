// The offer system's tunables: how many offers the menu-entry window shows in a row, and how long
// an offer purchase the store never answers may block further offer purchases.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace brevok::OfferSystem {

class OfferSystemConfig {
public:
    static constexpr double DefaultPendingPurchaseTimeoutSeconds = 300.0;

    [[nodiscard]] int MaxOffersInQueueToShow() const { return _maxOffersInQueueToShow; }
    void SetMaxOffersInQueueToShow(int value) { _maxOffersInQueueToShow = value; }
    [[nodiscard]] double PendingPurchaseTimeoutSeconds() const { return _pendingPurchaseTimeoutSeconds; }
    void SetPendingPurchaseTimeoutSeconds(double value) { _pendingPurchaseTimeoutSeconds = value; }

    // "max_offers_in_queue_to_show" (int, default 0; a negative value is logged and 0 kept) and
    // "pending_purchase_timeout_seconds" (real seconds, default 300; not above 0 is logged and the
    // default kept).
    [[nodiscard]] static OfferSystemConfig Load(const nlohmann::json& record, const std::string& source);

private:
    int _maxOffersInQueueToShow = 0;
    double _pendingPurchaseTimeoutSeconds = DefaultPendingPurchaseTimeoutSeconds;
};

}  // namespace brevok::OfferSystem
