/*
 * Builds the error text that the tracker templates share, kept out of their header so that
 * including it does not bring in the log.
 */
#include "offers/trackers/BaseOfferTracker.h"

#include "platform/core/Log.h"

namespace brevok::OfferSystem::detail {

void LogTrackerError(std::string_view className, std::string_view method, std::string_view offerId,
                     std::string_view error) {
    std::string text = "offer=";
    text += offerId;
    text += ", ";
    text += error;
    platform::Log::Error(className, method, text);
}

}  // namespace brevok::OfferSystem::detail
