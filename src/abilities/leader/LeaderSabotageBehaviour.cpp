/*
 * Runs the drop as a coroutine per owner, driven by two arrays indexed by owner: the skill record
 * and the cancellation source of the running task. Applying the skill writes the record; an
 * activation without one fails. The source stored in the owner's slot also serves as the task's
 * identity, so a finishing task clears the slot only if it still holds its own source. The target
 * list is one buffer shared by the owners, which works because it is filled, sent and cleared
 * before the task first suspends.
 */
#include "abilities/leader/LeaderSabotageBehaviour.h"

#include <algorithm>
#include <span>

#include "abilities/leader/AbilityAsyncUtils.h"
#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/stats/IUpgradeValuesController.h"

namespace brevok::Abilities {

namespace {

// A capacity hint, not a limit: a longer target list makes the vector grow.
constexpr std::size_t ReservedBuildings = 64;
// After the drop is sent: the reinforcement service's own lead-in, then the time its fighters take
// to land.
constexpr float DropLeadSeconds = 1.0f;
constexpr float DropLandingSeconds = 5.0f;

}  // namespace

LeaderSabotageBehaviour::LeaderSabotageBehaviour(
    Gameplays::ILevelController& levelController,
    Gameplays::Reinforcements::ReinforcementService& reinforcementService,
    Gameplays::IUpgradeValuesController& upgradesController)
    : _levelController(levelController),
      _reinforcementService(reinforcementService),
      _upgradesController(upgradesController) {
    _targets.reserve(ReservedBuildings);
}

void LeaderSabotageBehaviour::InternalApply(app::PlayerType owner, int level) {
    BaseLeaderAbilityBehaviour::InternalApply(owner, level);
    const float start = _upgradesController.GetCurrentUpgradeValue(owner, app::EUpgradeType::Start);
    // The cast drops the fraction: a value of 10 with an upgrade of 1.25 gives 12.5 and is stored
    // as 12 fighters. Applying again overwrites the record.
    _fightersAmountDict[Skills::OwnerIndex(owner)] = AbilityData{
        level, static_cast<int>(SkillConfig->GetValue(level) * start), SkillConfig->GetTargetsCount(level)};
}

void LeaderSabotageBehaviour::InternalRemove(app::PlayerType owner) {
    _fightersAmountDict[Skills::OwnerIndex(owner)].reset();
    StopSpawning(owner);
}

bool LeaderSabotageBehaviour::TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) {
    if (!_fightersAmountDict[Skills::OwnerIndex(owner)]) {
        return false;
    }
    // Ends the previous wait before its slot is reused.
    StopSpawning(owner);
    // Linked to the caller's token, so the waits end on the caller's cancellation as well as on
    // StopSpawning.
    auto source = std::make_shared<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    // Stored before the task starts, because the task looks for its source here when it ends. The
    // slot and the coroutine each hold a reference.
    _spawningTasks[Skills::OwnerIndex(owner)] = source;
    FightersSpawningAsync(owner, std::move(source)).Forget();
    return true;
}

void LeaderSabotageBehaviour::CreateReinforcementData(
    app::PlayerType owner, int fightersAmount, int targetsCount,
    std::vector<Gameplays::Reinforcements::ReinforcementData>& targets) const {
    // Cleared ahead of the level check, so without a level the caller gets an empty list and not
    // stale targets.
    targets.clear();
    const Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    if (!level) {
        return;
    }
    for (Gameplays::Building* building : level->CurrentBuildings()) {
        if (building->Owner() != owner) {
            targets.push_back({building, fightersAmount, false});
        }
    }
    std::stable_sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) {
        return a.Target->CurrentPopulation() < b.Target->CurrentPopulation();
    });
    // With populations 12, 5, 5 and 20 and a count of 2, the two buildings at 5 remain. Without
    // the test for a positive count, 0 would empty the list instead of keeping it whole.
    if (targetsCount > 0 && static_cast<std::size_t>(targetsCount) < targets.size()) {
        targets.resize(static_cast<std::size_t>(targetsCount));
    }
}

platform::Task<void> LeaderSabotageBehaviour::FightersSpawningAsync(
    app::PlayerType owner, std::shared_ptr<platform::CancellationTokenSource> source) {
    // Copied into the coroutine while the behaviour exists; after a wait the member itself may be
    // gone and must not be read.
    const std::weak_ptr<int> alive = _lifetime;
    try {
        // The reference into the slot is used only before the first wait, so a removal during the
        // delays cannot affect it.
        if (const std::optional<AbilityData>& data = _fightersAmountDict[Skills::OwnerIndex(owner)]) {
            CreateReinforcementData(owner, data->FightersAmount, data->TargetsCount, _targets);
            _reinforcementService.CreateAndSendFighters(
                owner, std::span<Gameplays::Reinforcements::ReinforcementData>(_targets), true);
            _targets.clear();
            // A false result means the lead-in was cut short, so the landing wait is skipped and
            // the task goes straight to its cleanup.
            if (co_await AbilityAsyncUtils::DelayScaledSeconds(DropLeadSeconds, source->Token())) {
                co_await AbilityAsyncUtils::DelayScaledSeconds(DropLandingSeconds, source->Token());
            }
        }
    } catch (...) {
        // A failure must free the slot too, or the owner would keep the source of a dead task.
        if (!alive.expired()) {
            CompleteSpawningIfCurrent(owner, source.get());
        }
        throw;
    }
    if (!alive.expired()) {
        CompleteSpawningIfCurrent(owner, source.get());
    }
}

void LeaderSabotageBehaviour::StopSpawning(app::PlayerType owner) {
    // Empties the slot before cancelling: if Cancel resumes the task at once, its cleanup finds no
    // match and does not dispose the source a second time. The local reference keeps the source
    // alive until Dispose returns.
    const std::shared_ptr<platform::CancellationTokenSource> stopped =
        std::move(_spawningTasks[Skills::OwnerIndex(owner)]);
    _spawningTasks[Skills::OwnerIndex(owner)].reset();
    if (stopped) {
        stopped->Cancel();
        stopped->Dispose();
    }
}

void LeaderSabotageBehaviour::CompleteSpawningIfCurrent(app::PlayerType owner,
                                                        const platform::CancellationTokenSource* source) {
    std::shared_ptr<platform::CancellationTokenSource>& entry = _spawningTasks[Skills::OwnerIndex(owner)];
    // A differing source means the task was stopped or replaced, and the slot is no longer its to
    // clear. The task still holds its own source, so that address cannot have been reused by a
    // newer one.
    if (entry.get() != source) {
        return;
    }
    const std::shared_ptr<platform::CancellationTokenSource> ended = std::move(entry);
    entry.reset();
    ended->Dispose();
}

void LeaderSabotageBehaviour::DisposeSpecific() {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        StopSpawning(owner);
    }
}

}  // namespace brevok::Abilities
