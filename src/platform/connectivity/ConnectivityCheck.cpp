#include "platform/connectivity/Connectivity.h"

#include <chrono>

#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/net/Net.h"

namespace platform {
namespace {

bool HttpsProbe(const std::string& address, double timeoutSeconds) {
    HttpsGetOptions options;
    options.maxBytes = 64 * 1024;
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000.0));
    const HttpsResponse response = HttpsGet(address, timeout, options);
    // Any answer, even an error status or a body past the cap, means the network is there.
    return response.outcome == HttpsOutcome::Ok || response.outcome == HttpsOutcome::HttpError ||
           response.outcome == HttpsOutcome::TooLarge;
}

bool IsHttps(const std::string& address) { return address.rfind("https://", 0) == 0 && address.size() > 8; }

Task<void> RunProbe(ConnectivityCheck::Probe probe, std::string address, double timeout,
                    std::function<void(bool)> apply, CancellationToken token) {
    const bool online = co_await RunOnWorker([probe, address, timeout] { return probe(address, timeout); }, token);
    apply(online);
}

}  // namespace

ConnectivityCheck::ConnectivityCheck(ConnectivitySettings settings, Probe probe)
    : _settings(std::move(settings)), _probe(probe ? std::move(probe) : Probe(HttpsProbe)) {
    if (!(_settings.timeoutSeconds > 0.0) || _settings.timeoutSeconds > 30.0) {
        Log::Warning("ConnectivityCheck", "ConnectivityCheck", "timeout must be within (0, 30] seconds; 3 used");
        _settings.timeoutSeconds = 3.0;
    }
}

void ConnectivityCheck::Initialize() { Refresh(); }

void ConnectivityCheck::Dispose() { _lifetime.Cancel(); }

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
            Log::Warning("ConnectivityCheck", "Refresh", "the probe address must be an https:// URL; not probed");
        }
        Apply(true);
        return;
    }
    _probing = true;
    RunProbe(_probe, _settings.probeAddress, _settings.timeoutSeconds,
             [this](bool online) {
                 _probing = false;
                 Apply(online);
             },
             _lifetime.Token())
        .Forget();
}

void ConnectivityCheck::SetForcedOffline(bool forced) {
    const bool before = IsConnected();
    _forcedOffline = forced;
    if (IsConnected() != before) {
        StatusChanged.Invoke(IsConnected());
    }
}

void ConnectivityCheck::Apply(bool probedOnline) {
    const bool before = IsConnected();
    _probedOnline = probedOnline;
    if (IsConnected() != before) {
        StatusChanged.Invoke(IsConnected());
    }
}

}  // namespace platform
