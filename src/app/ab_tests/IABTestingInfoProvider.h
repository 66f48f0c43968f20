// Which A/B test and group the player is in, as the remote-configuration service says. Initialized is
// raised (with whether fetched values were applied) once remote configuration is ready; the ids are
// read anew at each call, empty when there is no test.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Dravik::ABTesting {

class IABTestingInfoProvider {
public:
    virtual ~IABTestingInfoProvider() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsInitializedSuccessful() const = 0;
    [[nodiscard]] virtual std::string AbTestingId() const = 0;
    [[nodiscard]] virtual std::string AbTestingVariantId() const = 0;

    platform::Event<bool> Initialized;
};

}  // namespace Dravik::ABTesting
