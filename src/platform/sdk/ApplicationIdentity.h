// Stand-in for the publisher's application-identity library: an application-scoped identifier
// asked of the platform with a timeout, retried, and the device identifier as the fallback.
//
// PlatformIdentity plays the device side. It answers after its answer delay (0 by default) with an
// identifier made once and kept in the settings store ("app_scoped_identifier"); a delay longer than
// the request's timeout, a second request while one runs, an answer that is blank or only zeros and
// dashes, and a failure asked for with FailNextRequests all answer as failures. ApplicationIdentity
// asks it up to RetryAttempts times, RetryInterval apart, and then answers with the device
// identifier (the fallback "RegularIdentity"), so its answer is always a success unless the token is
// canceled (OperationCanceledError). Times are real (unscaled) seconds. Main thread; the objects
// live as long as the app container and must outlive their requests.
#pragma once

#include <string>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Clock.h"
#include "platform/di/Inject.h"
#include "platform/sdk/DeviceIdentity.h"
#include "platform/store/ISettingsStore.h"

namespace platform {

struct IdentityResult {
    bool IsFailure = false;
    std::string Message;
    std::string Result;
};

class PlatformIdentity final {
public:
    static constexpr std::string_view IdentifierKey = "app_scoped_identifier";

    using Inject = di::Inject<ISettingsStore&>;
    explicit PlatformIdentity(ISettingsStore& store) : _store(store) {}
    PlatformIdentity(const PlatformIdentity&) = delete;
    PlatformIdentity& operator=(const PlatformIdentity&) = delete;

    // The application-scoped identifier, or a failure; see the header comment.
    Task<IdentityResult> RequestAsync(double timeoutSeconds, CancellationToken token = {});

    // How long the platform takes to answer.
    void SetAnswerDelay(double seconds) { _answerDelaySeconds = seconds; }
    // The next count requests fail.
    void FailNextRequests(int count) { _failNext = count < 0 ? 0 : count; }
    // True for an answer that cannot be an identifier: empty, blank, or only zeros and dashes.
    [[nodiscard]] static bool IsUnusable(std::string_view identifier);

private:
    ISettingsStore& _store;
    double _answerDelaySeconds = 0.0;
    int _failNext = 0;
    bool _busy = false;
};

class ApplicationIdentity final {
public:
    struct Options {
        double Timeout = 0.5;
        CancellationToken Token;
        double RetryInterval = 0.1;
        int RetryAttempts = 3;
    };

    using Inject = di::Inject<PlatformIdentity&, DeviceIdentity&, Clock&>;
    ApplicationIdentity(PlatformIdentity& platformIdentity, DeviceIdentity& deviceIdentity, Clock& clock)
        : _platformIdentity(platformIdentity), _deviceIdentity(deviceIdentity), _clock(clock) {}
    ApplicationIdentity(const ApplicationIdentity&) = delete;
    ApplicationIdentity& operator=(const ApplicationIdentity&) = delete;

    // The identifier, with retries and the device identifier as the fallback.
    Task<IdentityResult> RequestAsync(Options options);

private:
    PlatformIdentity& _platformIdentity;
    DeviceIdentity& _deviceIdentity;
    Clock& _clock;
};

}  // namespace platform
