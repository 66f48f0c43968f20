#include "offers/system/OfferSystemConfig.h"

#include "platform/store/JsonRecordReader.h"

namespace brevok::OfferSystem {

OfferSystemConfig OfferSystemConfig::Load(const nlohmann::json& record, const std::string& source) {
    OfferSystemConfig config;
    platform::JsonRecordReader reader(record, source, "OfferSystemConfig");
    int max = 0;
    reader.Read("max_offers_in_queue_to_show", max);
    if (max < 0) {
        reader.Warn("max_offers_in_queue_to_show " + std::to_string(max) + " is negative; 0 kept");
        max = 0;
    }
    config._maxOffersInQueueToShow = max;
    return config;
}

}  // namespace brevok::OfferSystem
