// Reports the interface language: the "app_action" event with id "localization" and the language
// name as action, and the user property "app_language", once the language controller has started
// and on every stored change. A first start therefore reports twice (the stored pick, then the
// start). Owned by the app container.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IAppActionTracker;
}
namespace Dravik::Analytics {
class UserPropertiesBridge;
}

namespace Dravik::Localization {

class LocalizationController;

class LocalizationAnalyticsHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* ActionId = "localization";
    static constexpr const char* UserProperty = "app_language";

    using Inject = platform::di::Inject<LocalizationController&, AppInfo::IAppActionTracker&,
                                        Analytics::UserPropertiesBridge&>;
    LocalizationAnalyticsHandler(LocalizationController& controller, AppInfo::IAppActionTracker& appActions,
                                 Analytics::UserPropertiesBridge& userProperties);
    LocalizationAnalyticsHandler(const LocalizationAnalyticsHandler&) = delete;
    LocalizationAnalyticsHandler& operator=(const LocalizationAnalyticsHandler&) = delete;

    // Subscribes, and reports at once when the controller has already started.
    void Initialize() override;
    void Dispose() override;

private:
    void Report();

    LocalizationController& _controller;
    AppInfo::IAppActionTracker& _appActions;
    Analytics::UserPropertiesBridge& _userProperties;
    platform::SubscriptionId _initialized = 0;
    platform::SubscriptionId _changed = 0;
};

}  // namespace Dravik::Localization
