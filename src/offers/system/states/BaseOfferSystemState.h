// One state of an offer's machine: its id, its work on entry (ProcessState, which runs at once up
// to its first wait) and what leaving it does. Every wait runs under the state's own token, made
// on each entry and linked to the lifecycle's token: leaving the state or stopping the lifecycle
// ends the work silently.
#pragma once

#include <optional>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace brevok::OfferSystem {

class IOfferTrackerController;
class OfferDefinition;
class OfferSystemStateMachine;
class OfferTimeScheduler;

class BaseOfferSystemState {
public:
    BaseOfferSystemState() = default;
    virtual ~BaseOfferSystemState();
    BaseOfferSystemState(const BaseOfferSystemState&) = delete;
    BaseOfferSystemState& operator=(const BaseOfferSystemState&) = delete;

    void Setup(OfferSystemStateMachine& stateMachine, platform::CancellationToken lifecycleToken,
               OfferDefinition& definition, IOfferTrackerController& trackerController);

    [[nodiscard]] virtual std::string_view GetStateId() const = 0;
    virtual void InternalExit() {}
    // The state's work; completes at once by default.
    virtual platform::Task<void> ProcessState();

    // Machine side: makes the state's own source and starts its work without waiting.
    void BeginEntry();
    // Machine side: cancels and releases the source made on entry.
    void EndEntry();

protected:
    [[nodiscard]] OfferSystemStateMachine& StateMachine() const { return *_stateMachine; }
    [[nodiscard]] OfferDefinition& Definition() const { return *_definition; }
    [[nodiscard]] IOfferTrackerController& TrackerController() const { return *_trackerController; }
    [[nodiscard]] platform::CancellationToken Token() const;
    // Background wait: once the targets no longer hold, enter expired when the duration has
    // passed, else reset.
    platform::Task<void> WhenCantBeShownByTarget(OfferTimeScheduler& scheduler,
                                                 platform::CancellationToken token);

private:
    OfferSystemStateMachine* _stateMachine = nullptr;
    OfferDefinition* _definition = nullptr;
    IOfferTrackerController* _trackerController = nullptr;
    platform::CancellationToken _lifecycleToken;
    std::optional<platform::CancellationTokenSource> _source;
};

}  // namespace brevok::OfferSystem
