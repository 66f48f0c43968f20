#include "services/analytics/wrappers/CloudUserPropertiesWrapper.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace Dravik::Analytics {

CloudUserPropertiesWrapper::CloudUserPropertiesWrapper(UserPropertiesBridge& bridge,
                                                       platform::CloudAnalyticsSdk& sdk)
    : BaseUserPropertiesWrapper(bridge), _sdk(sdk) {}

template <class F>
void CloudUserPropertiesWrapper::Guarded(F&& call) {
    try {
        if (!call()) {
            platform::Log::Error("CloudUserPropertiesWrapper", "Set", "the SDK refused the call");
        }
    } catch (const std::exception& error) {
        platform::Log::Error("CloudUserPropertiesWrapper", "Set", error.what());
    }
}

void CloudUserPropertiesWrapper::Set(std::string_view key, std::string_view value) {
    Guarded([&] { return _sdk.SetUserProperty(key, value); });
    Guarded([&] { return _sdk.SetCrashCustomKey(key, value); });
}

void CloudUserPropertiesWrapper::Set(std::string_view key, std::int32_t value) {
    Set(key, std::to_string(value));
}

void CloudUserPropertiesWrapper::Set(std::string_view key, bool value) {
    Set(key, std::string_view(value ? "TRUE" : "FALSE"));
}

void CloudUserPropertiesWrapper::Unset(std::string_view key) {
    Set(key, std::string_view());
}

}  // namespace Dravik::Analytics
