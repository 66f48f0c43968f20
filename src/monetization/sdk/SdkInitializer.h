// Starts the game's SDK initializers in three consent groups: those that need no decision (the
// start-up step "sdk_immediate", run before the consent step with the decision saved by an earlier
// start), those that wait for the decision, and those that start only with consent (both in
// "sdk_remaining", which first hands the fresh decision to the immediate group). A group starts its
// members together and succeeds when all did; each start is framed by the technical events
// "<id>_init_start" and "<id>_init_finish" / "<id>_init_failed". An initializer that wants consent
// without waiting for the decision belongs to no group and never starts. Both steps run once.
#pragma once

#include <span>
#include <vector>

#include "app/loading/ISdkStartup.h"
#include "monetization/sdk/ISdkInitializer.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Dravik::Consents {
class IConsentProvider;
}
namespace Quenby::RemoteConfigs {
class ITechnicalAnalytics;
}

namespace Dravik::SDK {

class SdkInitializer final : public project::Loading::ISdkStartup {
public:
    using Interfaces = platform::di::Interfaces<project::Loading::ISdkStartup>;
    using Inject = platform::di::Inject<std::vector<ISdkInitializer*>, Consents::IConsentProvider&,
                                        Quenby::RemoteConfigs::ITechnicalAnalytics*>;
    SdkInitializer(std::vector<ISdkInitializer*> initializers, Consents::IConsentProvider& consentProvider,
                   Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics);
    SdkInitializer(const SdkInitializer&) = delete;
    SdkInitializer& operator=(const SdkInitializer&) = delete;

    // True once the remaining step has succeeded.
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] std::span<ISdkInitializer* const> Immediate() const { return _immediate; }
    [[nodiscard]] std::span<ISdkInitializer* const> AfterDecision() const { return _afterDecision; }
    [[nodiscard]] std::span<ISdkInitializer* const> OnlyIfAccepted() const { return _onlyIfAccepted; }

    platform::Task<bool> InitializeImmediateAsync(platform::CancellationToken token = {}) override;
    platform::Task<bool> InitializeRemainingAsync(platform::CancellationToken token = {}) override;

    platform::Event<> Initialized;

private:
    platform::Task<bool> RunImmediate(platform::CancellationToken token);
    platform::Task<bool> RunRemaining(platform::CancellationToken token);
    platform::Task<bool> RunGroup(std::span<ISdkInitializer* const> group, bool hasConsent,
                                  platform::CancellationToken token);
    platform::Task<bool> StartOne(ISdkInitializer& initializer, bool hasConsent,
                                  platform::CancellationToken token);

    Consents::IConsentProvider& _consentProvider;
    Quenby::RemoteConfigs::ITechnicalAnalytics* _technicalAnalytics = nullptr;
    std::vector<ISdkInitializer*> _immediate;
    std::vector<ISdkInitializer*> _afterDecision;
    std::vector<ISdkInitializer*> _onlyIfAccepted;
    bool _isInitialized = false;
    platform::CancellationToken _immediateToken;
    platform::CancellationToken _remainingToken;
    platform::SharedLazyTask<bool> _immediateInitialization{[this] { return RunImmediate(_immediateToken); }};
    platform::SharedLazyTask<bool> _remainingInitialization{[this] { return RunRemaining(_remainingToken); }};
};

}  // namespace Dravik::SDK
