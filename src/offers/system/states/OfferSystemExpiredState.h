// The offer's time ran out: its cycle completes at once.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

namespace brevok::OfferSystem {

class OfferSystemExpiredState final : public BaseOfferSystemState {
public:
    [[nodiscard]] std::string_view GetStateId() const override { return "expired"; }
    platform::Task<void> ProcessState() override;
};

}  // namespace brevok::OfferSystem
