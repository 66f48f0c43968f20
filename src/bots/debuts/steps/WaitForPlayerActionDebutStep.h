// Debut steps that wait for an action of another owner: WaitForPlayerAction goes on when it comes,
// WaitAndAbort ends the opening (aborted) whatever happens.
#pragma once

#include "bots/debuts/BotDebutConfigs.h"
#include "bots/debuts/EDebutLifecycleState.h"
#include "bots/debuts/IDebutStepAction.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BuildingsEventsBus;
}

namespace brevok::Bots {

// Common settings of the two configs below. Setup of the action takes this base type, so the same
// action code can run from either of them.
class OwnerActionStepConfig : public BaseDebutStepActionConfig {
public:
    EOwnerDebutActionType _waitForAction = EOwnerDebutActionType::SENT_FIGHTERS;
    // DebutPlayerActionWaitExecutor throws std::logic_error when both flags are false, unless NONE
    // is awaited, so a wait that goes through it needs at least one set. The defaults react to
    // Player and ignore the bots.
    bool _reactToPlayer = true;
    bool _reactToEnemyBots = false;
    [[nodiscard]] EOwnerDebutActionType WaitForAction() const { return _waitForAction; }
    [[nodiscard]] bool ReactToPlayer() const { return _reactToPlayer; }
    [[nodiscard]] bool ReactToEnemyBots() const { return _reactToEnemyBots; }
};

class WaitForPlayerActionDebutStepActionConfig final : public OwnerActionStepConfig {
public:
    [[nodiscard]] std::unique_ptr<IDebutStepAction> CreateLogic(
        platform::di::Container& instantiator) const override;
};

class WaitAndAbortDebutStepActionConfig final : public OwnerActionStepConfig {
public:
    [[nodiscard]] std::unique_ptr<IDebutStepAction> CreateLogic(
        platform::di::Container& instantiator) const override;
};

class WaitForPlayerActionDebutStepAction : public IDebutStepAction {
public:
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&>;
    explicit WaitForPlayerActionDebutStepAction(Gameplays::BuildingsEventsBus& buildingsEvents)
        : _buildingsEvents(buildingsEvents) {}

    // Stores only the address: config must outlive the action, and _config is null until this has
    // run.
    void Setup(const OwnerActionStepConfig& config) { _config = &config; }
    // SUCCESS when the action happened (or NONE is awaited), else ABORTED.
    platform::Task<EDebutStepActionCompletion> ExecuteAsync(const DebutStepActionContext& context,
                                                            platform::CancellationToken token) override;

protected:
    // Gives a plain bool instead of a completion, and is protected so that the derived step can
    // reach it too.
    platform::Task<bool> WaitAsync(const DebutStepActionContext& context, platform::CancellationToken token);

    // Held by reference, so the bus must live longer than the action.
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    const OwnerActionStepConfig* _config = nullptr;
};

// Takes its constructor, Setup and the protected wait from the base; the override of ExecuteAsync
// sets it apart. Inject has to match the parameters of the inherited constructor.
class WaitAndAbortDebutStepAction final : public WaitForPlayerActionDebutStepAction {
public:
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&>;
    using WaitForPlayerActionDebutStepAction::WaitForPlayerActionDebutStepAction;
    // Always ABORTED.
    platform::Task<EDebutStepActionCompletion> ExecuteAsync(const DebutStepActionContext& context,
                                                            platform::CancellationToken token) override;
};

}  // namespace brevok::Bots
