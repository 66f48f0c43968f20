// Waits until the offer's targets hold and a trigger fired, then queues it as ready to show.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

namespace brevok::OfferSystem {

class OfferSystemTrackersState final : public BaseOfferSystemState {
public:
    [[nodiscard]] std::string_view GetStateId() const override { return "trackers"; }
    platform::Task<void> ProcessState() override;
};

}  // namespace brevok::OfferSystem
