// Counts a completed cycle, then starts the next through reset.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

namespace brevok::OfferSystem {

class OfferSystemCycleCompletedState final : public BaseOfferSystemState {
public:
    [[nodiscard]] std::string_view GetStateId() const override { return "cycle_completed"; }
    platform::Task<void> ProcessState() override;
};

}  // namespace brevok::OfferSystem
