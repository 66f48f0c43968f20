/*
 * Sends the current language to two receivers, as an app action and as a user property. Both
 * controller events lead to the same Report, which asks the controller for the language rather
 * than using an event's argument.
 */
#include "services/localization/LocalizationAnalyticsHandler.h"

#include "app/info/IAppActionTracker.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/localization/LocalizationController.h"

namespace Dravik::Localization {

LocalizationAnalyticsHandler::LocalizationAnalyticsHandler(LocalizationController& controller,
                                                           AppInfo::IAppActionTracker& appActions,
                                                           Analytics::UserPropertiesBridge& userProperties)
    : _controller(controller), _appActions(appActions), _userProperties(userProperties) {}

void LocalizationAnalyticsHandler::Initialize() {
    _initialized = _controller.Initialized.Subscribe([this] { Report(); });
    _changed = _controller.LanguageChanged.Subscribe([this](const std::string&) { Report(); });
    // When the controller started first, its Initialized event has already been raised, so the
    // start is reported from here.
    if (_controller.IsInitialized()) {
        Report();
    }
}

void LocalizationAnalyticsHandler::Dispose() {
    // The callbacks capture this, so they must be gone before the handler is.
    _controller.Initialized.Unsubscribe(_initialized);
    _controller.LanguageChanged.Unsubscribe(_changed);
}

void LocalizationAnalyticsHandler::Report() {
    const std::string language = _controller.GetCurrentLanguage();
    _appActions.TrackAppAction(ActionId, language);
    _userProperties.Set(UserProperty, language);
}

}  // namespace Dravik::Localization
