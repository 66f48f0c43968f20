// The attribution SDK's start-up object, which also keeps the install's conversion data.
// ConversionDataLoaded(true) is raised each time the SDK delivers conversion data, after it has
// been stored; it is never raised for a failure.
#pragma once

#include <nlohmann/json.hpp>

#include "services/analytics/wrappers/ISdkInitializer.h"

namespace Dravik::Analytics {

class IAttributionSdkInitializer : public ISdkInitializer {
public:
    // True when stored conversion data exists and is not empty.
    [[nodiscard]] virtual bool HasConversionData() const = 0;
    // The stored data: an object from key to value (booleans as booleans, texts as texts).
    [[nodiscard]] virtual const nlohmann::json& ConversionDataDictionary() const = 0;

    platform::Event<bool> ConversionDataLoaded;
};

}  // namespace Dravik::Analytics
