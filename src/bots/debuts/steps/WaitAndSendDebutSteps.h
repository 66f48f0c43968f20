// The two debut steps that send: WaitAndAttack waits until its strongest buildings outweigh the
// chosen target by the advantage and attacks it; WaitAndDefence sends from the strongest own
// buildings to the weakest other one. At most 4 sources (the action's buffer).
#pragma once

#include <array>

#include "bots/debuts/BotDebutConfigs.h"
#include "bots/debuts/IDebutStepAction.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BuildingsEventsBus;
}

namespace brevok::Bots {

// Settings of one attack step. The action reads them through a pointer while it runs, so they
// should not change or be destroyed during a run.
class WaitAndAttackDebutStepActionConfig final : public BaseDebutStepActionConfig {
public:
    // Values above 4 act as 4 in the readiness test.
    int _sourceCount = 1;
    // 0 nearest, 1 second nearest, 2 third nearest.
    int _nearestTargetRank = 0;
    // A fraction: 0.25 means 25 percent.
    float _advantagePercent = 0.0f;
    bool _useMainEnemyAsTarget = false;
    // These three filters go both to the readiness test and to the command builder, so the two
    // choose among the same kinds of target. By default neutral and enemy bot buildings qualify
    // and the player's do not.
    bool _includeNeutral = true;
    bool _includePlayer = false;
    bool _includeEnemyBots = true;

    [[nodiscard]] int SourceCount() const { return _sourceCount; }
    [[nodiscard]] int NearestTargetRank() const { return _nearestTargetRank; }
    [[nodiscard]] float AdvantagePercent() const { return _advantagePercent; }
    [[nodiscard]] bool UseMainEnemyAsTarget() const { return _useMainEnemyAsTarget; }
    [[nodiscard]] bool IncludeNeutral() const { return _includeNeutral; }
    [[nodiscard]] bool IncludePlayer() const { return _includePlayer; }
    [[nodiscard]] bool IncludeEnemyBots() const { return _includeEnemyBots; }
    [[nodiscard]] std::unique_ptr<IDebutStepAction> CreateLogic(
        platform::di::Container& instantiator) const override;
};

class WaitAndDefenceDebutStepActionConfig final : public BaseDebutStepActionConfig {
public:
    // The step waits until the bot owns one building more than this, so 1 needs 2 buildings.
    int _sourceCount = 1;
    // When true, the step first waits for another owner to send fighters at one of this bot's
    // buildings; when false, it goes straight to the building count.
    bool _waitForIncomingAttack = false;

    [[nodiscard]] int SourceCount() const { return _sourceCount; }
    [[nodiscard]] bool WaitForIncomingAttack() const { return _waitForIncomingAttack; }
    [[nodiscard]] std::unique_ptr<IDebutStepAction> CreateLogic(
        platform::di::Container& instantiator) const override;
};

// Made anew for each step that is run, so its buffer carries nothing over from an earlier step.
// Setup must come before ExecuteAsync or IsReady, as both read _config.
class WaitAndAttackDebutStepAction final : public IDebutStepAction {
public:
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&>;
    explicit WaitAndAttackDebutStepAction(Gameplays::BuildingsEventsBus& buildingsEvents)
        : _buildingsEvents(buildingsEvents) {}

    void Setup(const WaitAndAttackDebutStepActionConfig& config) { _config = &config; }
    platform::Task<EDebutStepActionCompletion> ExecuteAsync(const DebutStepActionContext& context,
                                                            platform::CancellationToken token) override;
    // The readiness test, evaluated every frame.
    [[nodiscard]] bool IsReady(const DebutStepActionContext& context);

private:
    // Building indices into the context's list. After a collect, just the entries up to the
    // returned count are meaningful.
    std::array<int, 4> _sourceBuffer{};
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    // Not owned; points at the config whose CreateLogic made this action.
    const WaitAndAttackDebutStepActionConfig* _config = nullptr;
};

// Follows the same order as the attack action: construct, Setup, then ExecuteAsync.
class WaitAndDefenceDebutStepAction final : public IDebutStepAction {
public:
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&>;
    explicit WaitAndDefenceDebutStepAction(Gameplays::BuildingsEventsBus& buildingsEvents)
        : _buildingsEvents(buildingsEvents) {}

    void Setup(const WaitAndDefenceDebutStepActionConfig& config) { _config = &config; }
    platform::Task<EDebutStepActionCompletion> ExecuteAsync(const DebutStepActionContext& context,
                                                            platform::CancellationToken token) override;

private:
    // True once an attack is on its way, false when the token is cancelled first.
    platform::Task<bool> WaitForIncomingAttackAsync(const DebutStepActionContext& context,
                                                    platform::CancellationToken token);
    // Writes the command only when it returns true; false means too few buildings, no source or no
    // target.
    bool TryCreateDefenceCommand(const DebutStepActionContext& context, BotCommand& command);

    // Filled while the command is built; its size caps the number of sources.
    std::array<int, 4> _sourceBuffer{};
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    const WaitAndDefenceDebutStepActionConfig* _config = nullptr;
};

}  // namespace brevok::Bots
