// A debut step that waits until the bot's most populated building is full.
#pragma once

#include "bots/debuts/BotDebutConfigs.h"
#include "bots/debuts/IDebutStepAction.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BuildingsEventsBus;
}

namespace brevok::Bots {

// Adds no settings of its own; the step reads AbortWhenAttacked from the base config.
class WaitPopulationLimitDebutStepActionConfig final : public BaseDebutStepActionConfig {
public:
    [[nodiscard]] std::unique_ptr<IDebutStepAction> CreateLogic(
        platform::di::Container& instantiator) const override;
};

class WaitPopulationLimitDebutStepAction final : public IDebutStepAction {
public:
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&>;
    explicit WaitPopulationLimitDebutStepAction(Gameplays::BuildingsEventsBus& buildingsEvents)
        : _buildingsEvents(buildingsEvents) {}

    // Keeps a pointer, not a copy, so config has to outlive the action.
    void Setup(const WaitPopulationLimitDebutStepActionConfig& config) { _config = &config; }
    // SUCCESS when the building is full, ABORTED when a check finds the token cancelled. Needs
    // Setup first, since _config is dereferenced without a null test.
    platform::Task<EDebutStepActionCompletion> ExecuteAsync(const DebutStepActionContext& context,
                                                            platform::CancellationToken token) override;

private:
    // Used for the attack guard only; the population itself is polled, not taken from events.
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    const WaitPopulationLimitDebutStepActionConfig* _config = nullptr;
};

}  // namespace brevok::Bots
