// A debut step that waits a drawn number of unpaused seconds of battle time.
#pragma once

#include <glm/vec2.hpp>

#include "bots/debuts/BotDebutConfigs.h"
#include "bots/debuts/IDebutStepAction.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class BuildingsEventsBus;
}  // namespace brevok::Gameplays

namespace brevok::Bots {

class BotsRandom;

// The range is handed to BotsRandom as it is, without a check here. A drawn value of zero or less
// makes the step finish without waiting a frame.
class WaitSecondsDebutStepActionConfig final : public BaseDebutStepActionConfig {
public:
    // Shortest and longest wait, seconds.
    glm::vec2 _waitSeconds{3.0f, 4.0f};
    [[nodiscard]] glm::vec2 WaitSeconds() const { return _waitSeconds; }
    [[nodiscard]] std::unique_ptr<IDebutStepAction> CreateLogic(
        platform::di::Container& instantiator) const override;
};

// Needs three services: the random source for the length, the bus for the attack guard and the
// clock for the elapsed time. All are held by reference and must outlive the action.
class WaitSecondsDebutStepAction final : public IDebutStepAction {
public:
    using Inject = platform::di::Inject<BotsRandom&, Gameplays::BuildingsEventsBus&, Gameplays::BattleClock&>;
    WaitSecondsDebutStepAction(BotsRandom& botsRandom, Gameplays::BuildingsEventsBus& buildingsEvents,
                               Gameplays::BattleClock& clock)
        : _botsRandom(botsRandom), _buildingsEvents(buildingsEvents), _clock(clock) {}

    // Call before ExecuteAsync, which dereferences _config unchecked. The config is not copied, so
    // it must stay alive as long as the action.
    void Setup(const WaitSecondsDebutStepActionConfig& config) { _config = &config; }
    // SUCCESS when the time elapsed, else ABORTED.
    platform::Task<EDebutStepActionCompletion> ExecuteAsync(const DebutStepActionContext& context,
                                                            platform::CancellationToken token) override;

private:
    BotsRandom& _botsRandom;
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    // Time is read from here rather than from a wall clock, so the wait follows battle time.
    Gameplays::BattleClock& _clock;
    const WaitSecondsDebutStepActionConfig* _config = nullptr;
};

}  // namespace brevok::Bots
