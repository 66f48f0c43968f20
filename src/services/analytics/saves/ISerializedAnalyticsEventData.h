// Marks an event record that can be kept in the settings store between runs: a plain record with
// nlohmann to_json/from_json for its fields (by name), which also derives from BaseAnalyticsEventData.
#pragma once

namespace Dravik::Analytics {

class ISerializedAnalyticsEventData {
public:
    virtual ~ISerializedAnalyticsEventData() = default;
};

}  // namespace Dravik::Analytics
