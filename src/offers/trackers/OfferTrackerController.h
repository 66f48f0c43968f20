// One offer's tracking loop: turns its targets and triggers into one condition state that the
// offer's state machine waits on. Construction creates and loads all of the offer's trackers;
// StartObserving runs the loop on the frame loop until StopObserving.
//
// A pass: NONE and start the targets; CAN_NOT_BE_SHOWN until they hold; CAN_BE_SHOWN_BY_TARGETS
// while the triggers are tracked, until one fires or a target is lost; CAN_BE_SHOWN until a target
// is lost; then stop the targets and begin again. An error while a tracker starts ends the loop:
// it is logged with the offer id and the state stays where it was until the next StartObserving.
// Main thread; the offer and both group controllers outlive the controller.
#pragma once

#include "offers/core/IOfferTrackerController.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class OfferTargetsController;
class OfferTriggersController;

class OfferTrackerController final : public IOfferTrackerController {
public:
    // Sets up the targets, then the triggers, of the offer (trackers created and loaded).
    OfferTrackerController(OfferDefinition& offer, OfferTargetsController& targets,
                           OfferTriggersController& triggers);
    ~OfferTrackerController() override;
    OfferTrackerController(const OfferTrackerController&) = delete;
    OfferTrackerController& operator=(const OfferTrackerController&) = delete;

    [[nodiscard]] EOfferConditionState ConditionState() const override { return _conditionState; }
    [[nodiscard]] bool IsActive() const { return _isActive; }

    void StartObserving() override;
    void StopObserving() override;
    platform::Task<void> WaitFor(EOfferConditionState state, platform::CancellationToken token) override;

private:
    platform::Task<void> TrackingLoop(platform::CancellationToken token);
    platform::Task<bool> WaitForTriggers(platform::CancellationToken token);
    void SetConditionState(EOfferConditionState state) { _conditionState = state; }

    OfferDefinition& _offerDefinition;
    OfferTargetsController& _targetsController;
    OfferTriggersController& _triggersController;
    platform::CancellationTokenSource _cts;
    EOfferConditionState _conditionState = EOfferConditionState::NONE;
    bool _isActive = false;
};

// Makes each offer's tracker controller over the two bound group controllers.
class OfferTrackerControllerFactory final : public IOfferTrackerControllerFactory {
public:
    using Inject = platform::di::Inject<OfferTargetsController&, OfferTriggersController&>;
    using Interfaces = platform::di::Interfaces<IOfferTrackerControllerFactory>;
    OfferTrackerControllerFactory(OfferTargetsController& targets, OfferTriggersController& triggers)
        : _targets(targets), _triggers(triggers) {}

    [[nodiscard]] std::unique_ptr<IOfferTrackerController> Create(OfferDefinition& offer) override;

private:
    OfferTargetsController& _targets;
    OfferTriggersController& _triggers;
};

}  // namespace brevok::OfferSystem
