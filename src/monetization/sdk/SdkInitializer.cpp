/*
 * Sorts the SDK initializers by their consent flags once, at construction, and then runs them in
 * two shared steps. Each step reads the consent value when it begins and passes it down through
 * RunGroup to StartOne, which makes the actual call and reports it. Results travel back up as one
 * bool per group. The second step relies on the first having been run, because it hands its
 * consent value to the immediate group without starting that group itself.
 */
#include "monetization/sdk/SdkInitializer.h"

#include <string>
#include <utility>

#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/consent/IConsentProvider.h"

namespace Dravik::SDK {

SdkInitializer::SdkInitializer(std::vector<ISdkInitializer*> initializers,
                               Consents::IConsentProvider& consentProvider,
                               Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics)
    : _consentProvider(consentProvider), _technicalAnalytics(technicalAnalytics) {
    // Keeps the order of the list inside each group. The groups hold plain pointers, so the
    // initializers must outlive this object.
    for (ISdkInitializer* initializer : initializers) {
        const bool waits = initializer->WaitConsentDecision();
        const bool onlyIfAccepted = initializer->InitOnlyIfConsentAccepted();
        if (!waits && !onlyIfAccepted) {
            _immediate.push_back(initializer);
        } else if (waits && !onlyIfAccepted) {
            _afterDecision.push_back(initializer);
        } else if (waits && onlyIfAccepted) {
            _onlyIfAccepted.push_back(initializer);
        }
    }
}

platform::Task<bool> SdkInitializer::InitializeImmediateAsync(platform::CancellationToken token) {
    // The token has to be stored before Get, since the shared run reads it from the member. Once
    // the run has started, a later caller's token is ignored and cannot cancel it.
    if (!_immediateInitialization.IsStarted()) {
        _immediateToken = std::move(token);
    }
    return _immediateInitialization.Get();
}

platform::Task<bool> SdkInitializer::InitializeRemainingAsync(platform::CancellationToken token) {
    if (!_remainingInitialization.IsStarted()) {
        _remainingToken = std::move(token);
    }
    return _remainingInitialization.Get();
}

platform::Task<bool> SdkInitializer::RunImmediate(platform::CancellationToken token) {
    platform::Task<bool> group = RunGroup(_immediate, _consentProvider.HasUserConsent(), token);
    co_return co_await group;
}

platform::Task<bool> SdkInitializer::RunRemaining(platform::CancellationToken token) {
    // Read once, so the hand-over and both groups below work with the same value even if the
    // provider's answer changes during an await.
    const bool hasConsent = _consentProvider.HasUserConsent();
    for (ISdkInitializer* initializer : _immediate) {
        initializer->SetConsentDecision(hasConsent);
    }
    platform::Task<bool> afterDecision = RunGroup(_afterDecision, hasConsent, token);
    // A failed start here keeps the consent-only group from starting, and IsInitialized stays
    // false. The run is shared, so later calls get the same false and not a second attempt.
    if (!co_await afterDecision) {
        co_return false;
    }
    // Refused consent is not a failure: the third group is skipped and the step can still succeed.
    if (hasConsent) {
        platform::Task<bool> onlyIfAccepted = RunGroup(_onlyIfAccepted, true, token);
        if (!co_await onlyIfAccepted) {
            co_return false;
        }
    }
    // Set before the event, so that a handler which asks IsInitialized sees true.
    _isInitialized = true;
    Initialized.Invoke();
    co_return true;
}

// An empty group yields true. The span views a member vector that is filled in the constructor and
// not changed later, so it stays valid across the awaits.
platform::Task<bool> SdkInitializer::RunGroup(std::span<ISdkInitializer* const> group, bool hasConsent,
                                              platform::CancellationToken token) {
    std::vector<platform::Task<bool>> starts;
    starts.reserve(group.size());
    for (ISdkInitializer* initializer : group) {
        starts.push_back(StartOne(*initializer, hasConsent, token));
    }
    bool all = true;
    for (platform::Task<bool>& start : starts) {
        // The await stands on the left of && on purpose: with "all" first, one failure would skip
        // waiting for the rest. For results false, true the second start is still awaited and the
        // group yields false.
        all = co_await start && all;
    }
    co_return all;
}

platform::Task<bool> SdkInitializer::StartOne(ISdkInitializer& initializer, bool hasConsent,
                                              platform::CancellationToken token) {
    // Checked before the first event, so a start cancelled by now reports nothing.
    token.ThrowIfCancellationRequested();
    const std::string id(initializer.Id());
    // Analytics may be null; the SDK then starts the same way without events.
    if (_technicalAnalytics != nullptr) {
        _technicalAnalytics->TrackTechnicalEvent(id + "_init_start");
    }
    platform::Task<bool> start = initializer.RunInitialization(hasConsent, token);
    const bool result = co_await start;
    if (_technicalAnalytics != nullptr) {
        // For the id "cloud" this sends "cloud_init_finish" or "cloud_init_failed". An exception
        // from the start passes through above, without a closing event.
        _technicalAnalytics->TrackTechnicalEvent(id + (result ? "_init_finish" : "_init_failed"));
    }
    co_return result;
}

}  // namespace Dravik::SDK
