// Two one-time value events for the cloud back end ("fib_low_value_0_01", "fib_low_value_0_05"),
// sent straight through the cloud SDK (no mask, no common data, no cache) once the SDK has started.
// Each has a settings-store flag "CLOUD_FIB_SENT_" + key that is set only after the SDK accepted the
// event, so a refused one is tried again at the next start.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/wrappers/ISdkInitializer.h"

namespace Dravik::Analytics {

class CloudFibsTracker final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct FibData {
        std::string_view Key;
        float Value;
        std::string_view Currency;
    };
    static constexpr std::array<FibData, 2> s_fibData{{
        {"fib_low_value_0_01", 0.01f, "USD"},
        {"fib_low_value_0_05", 0.05f, "USD"},
    }};
    static constexpr std::string_view SentFlagPrefix = "CLOUD_FIB_SENT_";

    using Inject =
        platform::di::Inject<ICloudSdkInitializer&, platform::CloudAnalyticsSdk&, platform::ISettingsStore&>;
    CloudFibsTracker(ICloudSdkInitializer& sdkInitializer, platform::CloudAnalyticsSdk& sdk,
                     platform::ISettingsStore& store);
    CloudFibsTracker(const CloudFibsTracker&) = delete;
    CloudFibsTracker& operator=(const CloudFibsTracker&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void SendFibs();

    ICloudSdkInitializer& _sdkInitializer;
    platform::CloudAnalyticsSdk& _sdk;
    platform::ISettingsStore& _store;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Dravik::Analytics
