// How far a block's line is filled (0 to 1): the rows from the block's first row up to the row of
// the line type's next step, over the block's six rows. The line runs through a blocker row only
// once every type has passed it. Setup and a screen show set it at once; a purchase of any type
// fills it towards the new value over the connections' animation duration (game time), restarting
// from the current value when one is running; a purchase that leaves it equal changes nothing.
// Raises ProgressChanged on every change. One per block; main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::CoreUpgrades::Perks {

class PerksAnimationConfig;
class PerksController;
class PerksGroupDataProvider;
struct PerkConnectionConfig;

class PerkConnectionProgressController final : public platform::di::IInitializable,
                                               public platform::di::IDisposable,
                                               public platform::di::ITickable {
public:
    using Inject = platform::di::Inject<PerkConnectionConfig&, PerksGroupDataProvider&, PerksController&,
                                        PerksAnimationConfig&, platform::Clock&>;
    PerkConnectionProgressController(PerkConnectionConfig& config, PerksGroupDataProvider& provider,
                                     PerksController& controller, PerksAnimationConfig& animation,
                                     platform::Clock& clock)
        : _config(config),
          _provider(provider),
          _controller(controller),
          _animation(animation),
          _clock(clock) {}
    PerkConnectionProgressController(const PerkConnectionProgressController&) = delete;
    PerkConnectionProgressController& operator=(const PerkConnectionProgressController&) = delete;

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    // Takes the block's first row and sets the progress from the current levels at once.
    void Setup(int firstIndexInBlock);
    [[nodiscard]] float CurrentProgress() const { return _currentProgress; }
    [[nodiscard]] bool IsAnimating() const { return _animating; }
    // The block progress for the current levels.
    [[nodiscard]] float BlockProgress() const;

    platform::Event<float> ProgressChanged;

private:
    void SetWithoutAnimation();
    void OnUpgraded();
    void Step();

    PerkConnectionConfig& _config;
    PerksGroupDataProvider& _provider;
    PerksController& _controller;
    PerksAnimationConfig& _animation;
    platform::Clock& _clock;
    int _firstIndexInBlock = 0;
    float _currentProgress = 0.0f;
    bool _animating = false;
    double _start = 0.0;
    double _end = 0.0;
    float _from = 0.0f;
    float _to = 0.0f;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _upgraded = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
