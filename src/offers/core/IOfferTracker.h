// The contract every condition tracker keeps: a saved satisfied flag, reported on change.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace brevok::OfferSystem {

class IOfferTracker {
public:
    virtual ~IOfferTracker() = default;

    // The tracker id (the config's GetStringId).
    [[nodiscard]] virtual const std::string& TrackerId() const = 0;
    [[nodiscard]] virtual bool IsSatisfied() const = 0;
    // Restores the saved flag and counters.
    virtual void Load() = 0;
    // Subscribes to the watched service and evaluates.
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
    // Clears the flag and the tracker's own counters (saved).
    virtual void Reset() = 0;
    // One line for developer screens.
    [[nodiscard]] virtual std::string GetDebugInfo() const = 0;

    // Raised with the new flag after every change.
    platform::Event<bool> OnSatisfiedChanged;
};

}  // namespace brevok::OfferSystem
