/*
 * Walks a fixed table of events after the cloud SDK has started and sends those whose stored flag
 * is not yet 1. Initialize triggers the pass, SendFibs decides per event, and Dispose ends the
 * subscription, whose callback uses this object.
 */
#include "services/analytics/wrappers/CloudFibsTracker.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace Dravik::Analytics {

using platform::CloudAnalyticsSdk;

CloudFibsTracker::CloudFibsTracker(ICloudSdkInitializer& sdkInitializer, CloudAnalyticsSdk& sdk,
                                   platform::ISettingsStore& store)
    : _sdkInitializer(sdkInitializer), _sdk(sdk), _store(store) {}

void CloudFibsTracker::Initialize() {
    _subscription = _sdkInitializer.Initialized.Subscribe([this](bool success) {
        if (success) {
            SendFibs();
        }
    });
    // Initialized is raised only once, so a start that ended before the subscription would never
    // reach the callback and is picked up here.
    if (_sdkInitializer.IsInitializedSuccess()) {
        SendFibs();
    }
}

void CloudFibsTracker::Dispose() {
    _sdkInitializer.Initialized.Unsubscribe(_subscription);
    _subscription = 0;
}

void CloudFibsTracker::SendFibs() {
    for (const FibData& fib : s_fibData) {
        const std::string flag = std::string(SentFlagPrefix) + std::string(fib.Key);
        if (_store.GetInt(flag, 0) == 1) {
            continue;
        }
        const CloudAnalyticsSdk::Parameter parameters[] = {
            {CloudAnalyticsSdk::ValueParameter, static_cast<double>(fib.Value)},
            {CloudAnalyticsSdk::CurrencyParameter, fib.Currency},
        };
        bool accepted = false;
        try {
            accepted = _sdk.LogEvent(fib.Key, parameters);
        } catch (const std::exception& error) {
            // An exception leaves accepted false, so it takes the same path as a refusal and the
            // flag stays unset.
            platform::Log::Exception(error);
        }
        if (!accepted) {
            platform::Log::Error(
                "CloudFibsTracker", "SendFibs",
                std::string("[") + std::string(fib.Key) + " refused, will try again at the next start]");
            continue;
        }
        _store.SetInt(flag, 1);
        // Saving inside the loop records the first event before the second is tried.
        _store.Save();
    }
}

}  // namespace Dravik::Analytics
