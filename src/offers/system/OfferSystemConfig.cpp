/*
 * Reads the offer system's tunables from a JSON record and puts the default, with a warning, in
 * place of a value out of range.
 */
#include "offers/system/OfferSystemConfig.h"

#include "platform/store/JsonRecordReader.h"

namespace brevok::OfferSystem {

OfferSystemConfig OfferSystemConfig::Load(const nlohmann::json& record, const std::string& source) {
    OfferSystemConfig config;
    platform::JsonRecordReader reader(record, source, "OfferSystemConfig");
    int max = 0;
    reader.Read("max_offers_in_queue_to_show", max);
    // A limit of 0 does not turn the window off: OfferSystemWindowQueue tests limit >= shown, so
    // one offer still passes.
    if (max < 0) {
        reader.Warn("max_offers_in_queue_to_show " + std::to_string(max) + " is negative; 0 kept");
        max = 0;
    }
    config._maxOffersInQueueToShow = max;
    double timeout = DefaultPendingPurchaseTimeoutSeconds;
    reader.Read("pending_purchase_timeout_seconds", timeout);
    // Written as a negation so that NaN, for which each comparison is false, also falls back to
    // 300.
    if (!(timeout > 0.0)) {
        reader.Warn("pending_purchase_timeout_seconds " + std::to_string(timeout) + " is not positive; " +
                    std::to_string(DefaultPendingPurchaseTimeoutSeconds) + " kept");
        timeout = DefaultPendingPurchaseTimeoutSeconds;
    }
    config._pendingPurchaseTimeoutSeconds = timeout;
    return config;
}

}  // namespace brevok::OfferSystem
