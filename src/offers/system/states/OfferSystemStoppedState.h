// The offer's lifecycle stopped it: no work until the lifecycle starts it again.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

namespace brevok::OfferSystem {

class OfferSystemStoppedState final : public BaseOfferSystemState {
public:
    [[nodiscard]] std::string_view GetStateId() const override { return "stopped"; }
};

}  // namespace brevok::OfferSystem
