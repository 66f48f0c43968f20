// Records where the install came from, from the attribution SDK's conversion data, as the user
// properties "attribution_install_time", "attribution_media_source" and "attribution_campaign". Only
// the data of a first launch counts, so the install is recorded in the session in which the SDK
// reports it. A missing or empty value skips its property with a warning.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/analytics/wrappers/IAttributionSdkInitializer.h"

namespace Dravik::Analytics {

class AttributionConversionHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<IAttributionSdkInitializer&, UserPropertiesBridge&>;
    AttributionConversionHandler(IAttributionSdkInitializer& sdkInitializer, UserPropertiesBridge& userProperties)
        : _sdkInitializer(sdkInitializer), _userProperties(userProperties) {}
    AttributionConversionHandler(const AttributionConversionHandler&) = delete;
    AttributionConversionHandler& operator=(const AttributionConversionHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnConversionDataLoaded(bool success);
    [[nodiscard]] std::string TextAt(std::string_view key) const;
    void SetUserProperty(std::string_view key, const std::string& value);

    IAttributionSdkInitializer& _sdkInitializer;
    UserPropertiesBridge& _userProperties;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Dravik::Analytics
