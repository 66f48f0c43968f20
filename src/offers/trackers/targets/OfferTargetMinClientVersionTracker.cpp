/*
 * Checks the running app version against the configured minimum, at start and whenever the
 * versions handler reports a change. The minimum is read from the config at each evaluation and is
 * not kept here.
 */
#include "offers/trackers/targets/OfferTargetMinClientVersionTracker.h"

#include "app/info/versions/AppVersionsHandler.h"

namespace brevok::OfferSystem {

std::string OfferTargetMinClientVersionTracker::GetDebugInfo() const {
    Dravik::AppInfo::AppVersion minimum;
    // Parses the raw text itself, because MinVersion() throws on text that is no version.
    if (!Dravik::AppInfo::AppVersion::TryParse(Config().MinVersionText(), minimum)) {
        // The developer page must not fail on the one line that cannot be read.
        return "MinVersion: '" + Config().MinVersionText() + "' (not a version)";
    }
    return "MinVersion: " + minimum.ToString();
}

void OfferTargetMinClientVersionTracker::InternalStartTracking() {
    InternalStopTracking();
    _subscription = _versions.VersionChanged.Subscribe([this](Dravik::AppInfo::AppVersion version) {
        RunGuarded("OnVersionChanged", [&] { Evaluate(version); });
    });
    // Runs outside RunGuarded, unlike the handler above, so an unreadable minimum reaches the
    // caller as an exception.
    Evaluate(_versions.CurrentVersion());
}

void OfferTargetMinClientVersionTracker::InternalStopTracking() {
    _versions.VersionChanged.Unsubscribe(_subscription);
    _subscription = 0;
}

void OfferTargetMinClientVersionTracker::Evaluate(const Dravik::AppInfo::AppVersion& current) {
    ChangeSatisfiedResult(current >= Config().MinVersion());
}

}  // namespace brevok::OfferSystem
