// Switches the race on and off by the rule (remote switch on and the campaign level at least the
// start level) at start-up and on every level change; losing the rule fully resets the race but
// keeps the stage index. While active at start-up the rivals resume.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::RegionRush {

class RegionRushFlowProvider;
class RegionRushStateSystem;
class RegionRushRemoteConfigWrapper;

class RegionRushActivationCheckerByRules final {
public:
    using Inject =
        platform::di::Inject<const Gameplays::ILevelProvider&, const RegionRushRemoteConfigWrapper&>;
    RegionRushActivationCheckerByRules(const Gameplays::ILevelProvider& level,
                                       const RegionRushRemoteConfigWrapper& remote)
        : _level(level), _remote(remote) {}

    [[nodiscard]] bool CanBeActivated() const;
    [[nodiscard]] bool CanShowByLevel() const;

private:
    const Gameplays::ILevelProvider& _level;
    const RegionRushRemoteConfigWrapper& _remote;
};

class RegionRushAutoStartController final : public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Gameplays::ILevelProvider&, const RegionRushActivationCheckerByRules&,
                                        RegionRushFlowProvider&, const RegionRushStateSystem&>;
    RegionRushAutoStartController(Gameplays::ILevelProvider& level,
                                  const RegionRushActivationCheckerByRules& rules,
                                  RegionRushFlowProvider& flow, const RegionRushStateSystem& state)
        : _level(level), _rules(rules), _flow(flow), _state(state) {}
    RegionRushAutoStartController(const RegionRushAutoStartController&) = delete;
    RegionRushAutoStartController& operator=(const RegionRushAutoStartController&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void ApplyRule();

    Gameplays::ILevelProvider& _level;
    const RegionRushActivationCheckerByRules& _rules;
    RegionRushFlowProvider& _flow;
    const RegionRushStateSystem& _state;
    platform::SubscriptionId _levelChanged = 0;
};

}  // namespace brevok::RegionRush
