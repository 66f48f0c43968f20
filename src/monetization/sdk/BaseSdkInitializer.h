// The shared part of every SDK initializer: the run-once start, the status flags and the Initialized
// event of TState (the analytics module's view of this SDK), and the consent value last handed in.
// A start that ends sets IsInitialized and IsInitializedSuccess, then raises Initialized(result); one
// that throws (not a cancellation) sets IsInitialized, raises Initialized(false) and rethrows; a
// cancelled start marks nothing. Derived classes give Id and the SDK-specific InitRoutineAsync.
#pragma once

#include <optional>
#include <utility>

#include "monetization/sdk/BaseSdkConfig.h"
#include "monetization/sdk/ISdkInitializer.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/SharedLazyTask.h"

namespace Dravik::SDK {

template <class TConfig, class TState>
class BaseSdkInitializer : public ISdkInitializer, public TState {
public:
    explicit BaseSdkInitializer(TConfig config) : _config(std::move(config)) {}
    BaseSdkInitializer(const BaseSdkInitializer&) = delete;
    BaseSdkInitializer& operator=(const BaseSdkInitializer&) = delete;

    [[nodiscard]] bool WaitConsentDecision() const override { return _config.WaitConsentDecision; }
    [[nodiscard]] bool InitOnlyIfConsentAccepted() const override {
        return _config.InitOnlyIfConsentAccepted;
    }
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return _isInitializedSuccess; }
    [[nodiscard]] bool HasConsent() const { return _hasConsent; }
    [[nodiscard]] const TConfig& Config() const { return _config; }

    platform::Task<bool> RunInitialization(bool hasConsent, platform::CancellationToken token) override {
        if (!_initialization) {
            _initialization.emplace([this, hasConsent, token] { return Run(hasConsent, token); });
        }
        return _initialization->Get();
    }
    void SetConsentDecision(bool hasConsent) override { _hasConsent = hasConsent; }

protected:
    virtual platform::Task<bool> InitRoutineAsync(bool hasConsent) = 0;
    [[nodiscard]] const platform::CancellationToken& InitializationCancellationToken() const {
        return _token;
    }
    // The config's delay, cancelled with the start.
    platform::Task<> WaitInitDelay() {
        if (_config.InitDelay > 0.0) {
            co_await platform::Delay(_config.InitDelay, platform::DelayType::Scaled, _token);
        }
    }

private:
    platform::Task<bool> Run(bool hasConsent, platform::CancellationToken token) {
        token.ThrowIfCancellationRequested();
        _token = token;
        _hasConsent = hasConsent;
        bool result = false;
        try {
            platform::Task<bool> routine = InitRoutineAsync(hasConsent);
            result = co_await routine;
        } catch (const platform::OperationCanceledError&) {
            throw;
        } catch (...) {
            _isInitialized = true;
            this->Initialized.Invoke(false);
            throw;
        }
        _isInitialized = true;
        _isInitializedSuccess = result;
        this->Initialized.Invoke(result);
        co_return result;
    }

    TConfig _config;
    bool _isInitialized = false;
    bool _isInitializedSuccess = false;
    bool _hasConsent = false;
    platform::CancellationToken _token;
    std::optional<platform::SharedLazyTask<bool>> _initialization;
};

}  // namespace Dravik::SDK
