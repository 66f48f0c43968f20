// User properties for the cloud back end: each goes to the cloud SDK's user properties and to its
// crash reporter's custom keys, each call guarded on its own. Integers arrive as decimal text,
// booleans as "TRUE" or "FALSE", an unset as the empty text. A property set while the cloud SDK is
// still starting is kept (the last value per key, in the order the keys first came) and sent once
// the start succeeds; a failed start drops them with a warning.
#pragma once

#include "platform/di/Inject.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/common/BaseUserPropertiesWrapper.h"
#include "services/analytics/wrappers/ISdkInitializer.h"

namespace Dravik::Analytics {

class CloudUserPropertiesWrapper final : public BaseUserPropertiesWrapper {
public:
    using Inject =
        platform::di::Inject<UserPropertiesBridge&, platform::CloudAnalyticsSdk&, ICloudSdkInitializer*>;
    // Without a start-up object every property goes to the SDK at once.
    CloudUserPropertiesWrapper(UserPropertiesBridge& bridge, platform::CloudAnalyticsSdk& sdk,
                               ICloudSdkInitializer* initializer = nullptr);

    void Set(std::string_view key, std::string_view value) override;
    void Set(std::string_view key, std::int32_t value) override;
    void Set(std::string_view key, bool value) override;
    void Unset(std::string_view key) override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    template <class F>
    void Guarded(F&& call);
    void Send(std::string_view key, std::string_view value);
    void OnSdkInitialized(bool success);

    platform::CloudAnalyticsSdk& _sdk;
    ICloudSdkInitializer* _initializer = nullptr;
    std::vector<std::pair<std::string, std::string>> _pending;
    platform::SubscriptionId _initialized = 0;
};

}  // namespace Dravik::Analytics
