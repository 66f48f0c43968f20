/*
 * Compares the test and group from the info provider with the saved pair and turns a difference
 * into analytics calls, a save and the DataUpdated event. Initialize leads each update through
 * UpdateData to SetCurrentTest, which does the whole comparison. A pair with an empty test or
 * group counts as no membership, so it is saved but not reported.
 */
#include "app/ab_tests/ABTestingController.h"

#include "app/ab_tests/ABTestingAnalyticsEventData.h"
#include "app/ab_tests/ABTestingData.h"
#include "app/ab_tests/IABTestingAnalytics.h"
#include "app/ab_tests/IABTestingInfoProvider.h"
#include "platform/core/Log.h"

namespace Dravik::ABTesting {

ABTestingController::ABTestingController(ABTestingData& data, IABTestingInfoProvider& info,
                                         IABTestingAnalytics* analytics)
    : _data(data), _info(info), _analytics(analytics) {}

void ABTestingController::Initialize() {
    // Subscribing and then checking covers both start orders: a provider that is already
    // initialized raised its event before this subscription existed.
    _subscription = _info.Initialized.Subscribe([this](bool) { UpdateData(); });
    if (_info.IsInitialized()) {
        UpdateData();
    }
}

void ABTestingController::Dispose() {
    _info.Initialized.Unsubscribe(_subscription);
    _subscription = 0;
}

std::string ABTestingController::AbTest() const {
    return _data.Test();
}

std::string ABTestingController::AbTestGroup() const {
    return _data.Group();
}

void ABTestingController::UpdateData() {
    SetCurrentTest(_info.AbTestingId(), _info.AbTestingVariantId());
}

void ABTestingController::SetCurrentTest(const std::string& test, const std::string& group) {
    // Sent before the comparison, so it repeats on updates that change nothing.
    if (_info.IsInitializedSuccessful() && !test.empty() && !group.empty()) {
        Send(test, group, "valid");
    }
    const std::string oldTest = _data.Test();
    const std::string oldGroup = _data.Group();
    if (oldTest == test && oldGroup == group) {
        DataUpdated.Invoke(test, group);
        return;
    }
    // Going from t1:a to t1:b with fetched values sends "valid" for t1:b, "remove" for t1:a and
    // then "add" for t1:b.
    if (!oldTest.empty() && !oldGroup.empty()) {
        platform::Log::Info("ABTestingController", "LeaveFromABTest",
                            "test=[" + oldTest + "] group=[" + oldGroup + "]");
        Send(oldTest, oldGroup, "remove");
        if (_analytics != nullptr) {
            _analytics->DeleteGroupData();
        }
    }
    // Saved before the event, so a listener calling AbTest or AbTestGroup gets the new values; the
    // new group block is written only after the event.
    _data.Save(test, group);
    DataUpdated.Invoke(test, group);
    if (!test.empty() && !group.empty()) {
        platform::Log::Info("ABTestingController", "EnterToABTest",
                            "test=[" + test + "] group=[" + group + "]");
        Send(test, group, "add");
        if (_analytics != nullptr) {
            _analytics->SaveGroupData(ABTestingGroupAnalyticsEventData{test, group});
        }
    }
}

void ABTestingController::Send(std::string_view test, std::string_view group, std::string_view action) {
    if (_analytics != nullptr) {
        _analytics->TrackGroupAction(
            ABTestingAnalyticsEventData{std::string(test), std::string(group), std::string(action)});
    }
}

}  // namespace Dravik::ABTesting
