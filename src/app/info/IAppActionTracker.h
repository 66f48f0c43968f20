// How app information reports an app action ("app_action": an id and an action) without knowing
// the analytics pipeline, which is built on top of this library and implements it.
#pragma once

#include <string_view>

namespace Dravik::AppInfo {

class IAppActionTracker {
public:
    virtual ~IAppActionTracker() = default;
    virtual void TrackAppAction(std::string_view id, std::string_view action) = 0;
};

}  // namespace Dravik::AppInfo
