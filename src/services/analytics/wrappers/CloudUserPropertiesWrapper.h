// User properties for the cloud back end: each goes to the cloud SDK's user properties and to its
// crash reporter's custom keys, each call guarded on its own. Integers arrive as decimal text,
// booleans as "TRUE" or "FALSE", an unset as the empty text.
#pragma once

#include "platform/di/Inject.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "services/analytics/common/BaseUserPropertiesWrapper.h"

namespace Dravik::Analytics {

class CloudUserPropertiesWrapper final : public BaseUserPropertiesWrapper {
public:
    using Inject = platform::di::Inject<UserPropertiesBridge&, platform::CloudAnalyticsSdk&>;
    CloudUserPropertiesWrapper(UserPropertiesBridge& bridge, platform::CloudAnalyticsSdk& sdk);

    void Set(std::string_view key, std::string_view value) override;
    void Set(std::string_view key, std::int32_t value) override;
    void Set(std::string_view key, bool value) override;
    void Unset(std::string_view key) override;

private:
    template <class F>
    void Guarded(F&& call);

    platform::CloudAnalyticsSdk& _sdk;
};

}  // namespace Dravik::Analytics
