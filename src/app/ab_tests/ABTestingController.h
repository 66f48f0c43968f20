// Follows the player's A/B test group: after remote configuration is ready it compares the test and
// group the service gives with the ones saved last time, reports leaving the old group and entering
// the new one, and keeps the saved values and the analytics group block in step. The app assigns no
// group itself. With fetched values in use it also reports the group as "valid". Without an analytics
// binding the saved values are still kept. Subscriptions are undone in Dispose.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::ABTesting {

class ABTestingData;
class IABTestingAnalytics;
class IABTestingInfoProvider;

class ABTestingController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<ABTestingData&, IABTestingInfoProvider&, IABTestingAnalytics*>;
    ABTestingController(ABTestingData& data, IABTestingInfoProvider& info, IABTestingAnalytics* analytics);
    ABTestingController(const ABTestingController&) = delete;
    ABTestingController& operator=(const ABTestingController&) = delete;

    // Subscribes to the info provider and updates at once when it is already initialized.
    void Initialize() override;
    void Dispose() override;

    // The saved test id; empty when none.
    [[nodiscard]] std::string AbTest() const;
    // The saved group id; empty when none.
    [[nodiscard]] std::string AbTestGroup() const;

    // Raised with the current test and group after each update.
    platform::Event<std::string, std::string> DataUpdated;

private:
    void UpdateData();
    void SetCurrentTest(const std::string& test, const std::string& group);
    void Send(std::string_view test, std::string_view group, std::string_view action);

    ABTestingData& _data;
    IABTestingInfoProvider& _info;
    IABTestingAnalytics* _analytics = nullptr;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Dravik::ABTesting
