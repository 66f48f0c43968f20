// The offer system's one tunable: how many offers the menu-entry window shows in a row.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace brevok::OfferSystem {

class OfferSystemConfig {
public:
    [[nodiscard]] int MaxOffersInQueueToShow() const { return _maxOffersInQueueToShow; }
    void SetMaxOffersInQueueToShow(int value) { _maxOffersInQueueToShow = value; }

    // "max_offers_in_queue_to_show" (int, default 0; a negative value is logged and 0 kept).
    [[nodiscard]] static OfferSystemConfig Load(const nlohmann::json& record, const std::string& source);

private:
    int _maxOffersInQueueToShow = 0;
};

}  // namespace brevok::OfferSystem
