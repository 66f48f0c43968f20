// Connectivity: whether the device counts as online, with a change event and a refresh.
//
// A refresh probes the configured address with one bounded HTTPS GET on a worker task (its timeout
// and a small body cap; the answer is applied on the main thread, in the task phase of a later
// frame). An answer of any status counts as online; no connection, a TLS failure or a timeout
// counts as offline. With no address set (the default) the check reports online without a
// request; an address that is not https is refused, logged once, and treated the same way.
// SetForcedOffline (a developer switch) reports offline whatever the probe says until cleared.
//
// Owned by the project container; the event is raised on the main thread when the reported status
// changes, never for a refresh that confirms it. A probe still running at Dispose is cancelled.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace platform {

struct ConnectivitySettings {
    // https:// URL to probe; empty: no probe, always online.
    std::string probeAddress;
    double timeoutSeconds = 3.0;

    // Reads {"probeAddress": text, "timeoutSeconds": number} from a file (assets/configs/connectivity.json);
    // a missing file, bad values and unknown keys are logged and keep the defaults. Returns whether
    // the file was clean.
    static bool TryLoadFile(const std::string& path, ConnectivitySettings& out);
};

class ConnectivityCheck final : public di::IInitializable, public di::IDisposable {
public:
    // Runs on a worker thread: true when the address answered. The default is an HTTPS GET.
    using Probe = std::function<bool(const std::string& address, double timeoutSeconds)>;

    explicit ConnectivityCheck(ConnectivitySettings settings, Probe probe = {});
    ConnectivityCheck(const ConnectivityCheck&) = delete;
    ConnectivityCheck& operator=(const ConnectivityCheck&) = delete;

    // Starts the first refresh.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsConnected() const { return !_forcedOffline && _probedOnline; }
    [[nodiscard]] bool IsForcedOffline() const { return _forcedOffline; }
    [[nodiscard]] bool IsProbing() const { return _probing; }
    [[nodiscard]] const ConnectivitySettings& Settings() const { return _settings; }

    // Asks again; a refresh while a probe runs is folded into it.
    void Refresh();
    void SetForcedOffline(bool forced);

    Event<bool> StatusChanged;

private:
    void Apply(bool probedOnline);

    ConnectivitySettings _settings;
    Probe _probe;
    bool _probedOnline = true;
    bool _forcedOffline = false;
    bool _probing = false;
    bool _warnedRefused = false;
    CancellationTokenSource _lifetime;
};

}  // namespace platform
