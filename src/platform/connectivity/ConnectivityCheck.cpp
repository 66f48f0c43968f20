/*
 * Derives the online state from two inputs, the last probe result and the forced switch, and
 * raises the event when their combination changes. Refresh answers at once for an empty or refused
 * address; otherwise it starts RunProbe, which runs the probe on a worker and hands the result
 * back through the job's apply function. The _probing flag spans that round trip, so a second
 * Refresh meanwhile starts nothing.
 */
#include "platform/connectivity/Connectivity.h"

#include <chrono>
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/RunOnWorker.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"
#include "platform/net/Net.h"

namespace platform {
namespace {

bool HttpsProbe(const std::string& address, double timeoutSeconds) {
    HttpsGetOptions options;
    // The body is never looked at, so a small cap is enough.
    options.maxBytes = 64 * 1024;
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000.0));
    const HttpsResponse response = HttpsGet(address, timeout, options);
    // Any answer, even an error status or a body past the cap, means the network is there.
    return response.outcome == HttpsOutcome::Ok || response.outcome == HttpsOutcome::HttpError ||
           response.outcome == HttpsOutcome::TooLarge;
}

bool IsHttps(const std::string& address) {
    return address.rfind("https://", 0) == 0 && address.size() > 8;
}

struct ProbeJob {
    ConnectivityCheck::Probe probe;
    std::string address;
    double timeoutSeconds = 0.0;
    std::function<void(bool)> apply;
};

// The job is shared so nothing but a pointer crosses into the coroutine frame or the worker.
Task<void> RunProbe(std::shared_ptr<const ProbeJob> job, CancellationToken token) {
    auto work = [job] { return job->probe(job->address, job->timeoutSeconds); };
    Task<bool> probing = RunOnWorker(std::move(work), token);
    const bool online = co_await probing;
    job->apply(online);
}

}  // namespace

ConnectivityCheck::ConnectivityCheck(ConnectivitySettings settings, Probe probe)
    : _settings(std::move(settings)), _probe(probe ? std::move(probe) : Probe(HttpsProbe)) {
    // The negated test also catches NaN, for which both plain comparisons would be false.
    if (!(_settings.timeoutSeconds > 0.0) || _settings.timeoutSeconds > 30.0) {
        Log::Warning("ConnectivityCheck", "ConnectivityCheck",
                     "timeout must be within (0, 30] seconds; 3 used");
        _settings.timeoutSeconds = 3.0;
    }
}

void ConnectivityCheck::Initialize() {
    Refresh();
}

void ConnectivityCheck::Dispose() {
    _lifetime.Cancel();
}

void ConnectivityCheck::Refresh() {
    if (_probing) {
        return;
    }
    if (_settings.probeAddress.empty()) {
        Apply(true);
        return;
    }
    if (!IsHttps(_settings.probeAddress)) {
        if (!_warnedRefused) {
            _warnedRefused = true;
            Log::Warning("ConnectivityCheck", "Refresh",
                         "the probe address must be an https:// URL; not probed");
        }
        Apply(true);
        return;
    }
    _probing = true;
    // The job holds copies, so the probe call on the worker does not read this object's members.
    auto job = std::make_shared<ProbeJob>();
    job->probe = _probe;
    job->address = _settings.probeAddress;
    job->timeoutSeconds = _settings.timeoutSeconds;
    job->apply = [this](bool online) {
        // Cleared before Apply, so a StatusChanged handler that calls Refresh can start a new
        // probe.
        _probing = false;
        Apply(online);
    };
    RunProbe(std::move(job), _lifetime.Token()).Forget();
}

// If the last probe already said offline, switching this on or off changes nothing and raises no
// event.
void ConnectivityCheck::SetForcedOffline(bool forced) {
    const bool before = IsConnected();
    _forcedOffline = forced;
    if (IsConnected() != before) {
        StatusChanged.Invoke(IsConnected());
    }
}

// While forced offline, the state is false before and after, so the result is stored without an
// event and shows once the switch is cleared.
void ConnectivityCheck::Apply(bool probedOnline) {
    const bool before = IsConnected();
    _probedOnline = probedOnline;
    if (IsConnected() != before) {
        StatusChanged.Invoke(IsConnected());
    }
}

}  // namespace platform
