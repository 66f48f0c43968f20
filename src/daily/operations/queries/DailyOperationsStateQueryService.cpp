/*
 * Answers questions about the day by joining two sources: the held runtime data, which knows the
 * operation id, modifier and mission progress, and the configuration, which knows what the
 * operation and its missions contain. Day questions pass through EnsureHasRuntimeData before they
 * read the held data. Mission questions then go from the operation id to the configured operation,
 * its mission and, for rewards, the set named there. Apart from a day generated by that check,
 * only CreateBattleSetupData changes the day, by registering a launch with the progress service.
 */
#include "daily/operations/queries/DailyOperationsStateQueryService.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "app/info/IDateTimeProvider.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"

namespace brevok::App::DailyOperations {

using Gameplays::BattleModifiers::EBattleModifierType;

void DailyOperationsStateQueryService::EnsureHasRuntimeData() {
    // Read once, so that the day ensured and the day checked are the same even when the call runs
    // across midnight.
    const app::DateTime now = _dateTime.Now();
    (void)_generatorController.EnsureCurrentDayAndReturnGenerated(now);
    // A day that could not be generated leaves an older one held; it must not answer for today.
    if (!_generatorController.HasCurrentDayData(now)) {
        throw std::logic_error(
            "DailyOperationsStateQueryService->EnsureHasRuntimeData: runtime data is missing");
    }
}

Queries::DailyOperationsStateSnapshot DailyOperationsStateQueryService::GetCurrentStateSnapshot() {
    EnsureHasRuntimeData();
    const Data::DailyOperationsRuntimeData& data = _runtimeDataController.CurrentRuntimeData();
    // The snapshot holds copies, so a later completion or reroll does not show in one already
    // taken.
    Queries::DailyOperationsStateSnapshot snapshot;
    snapshot.GeneratedDate = data.LastGeneratedLocalDate();
    snapshot.OperationId = data.CurrentOperationId;
    // Only the snapshot shows NONE while modifiers are disabled; the stored modifier keeps its
    // rolled value and shows again once they are enabled.
    snapshot.ModifierType = GetEffectiveModifierType(data.CurrentModifierType);
    snapshot.GeneratedFromAbsoluteLevelNum = data.GeneratedFromAbsoluteLevelNum;
    for (const Data::DailyOperationsMissionRuntimeData& mission : data.Missions) {
        snapshot.Missions.push_back({mission.MissionNumber, mission.IsCompleted});
    }
    return snapshot;
}

Data::DailyOperationsRuntimeData DailyOperationsStateQueryService::GetCurrentRuntimeData() {
    EnsureHasRuntimeData();
    return _runtimeDataController.CurrentRuntimeData();
}

const Configs::OperationData& DailyOperationsStateQueryService::GetCurrentOperationData() {
    EnsureHasRuntimeData();
    const int id = _runtimeDataController.CurrentRuntimeData().CurrentOperationId;
    // The day stores only the operation's id, so an operation that is no longer configured is
    // noticed here and not when the day is loaded.
    const Configs::OperationData* operation = _config.OperationsConfig().FindOperation(id);
    if (operation == nullptr) {
        throw std::logic_error(fmt::format(
            "DailyOperationsStateQueryService->GetCurrentOperationData: operation {} was not found", id));
    }
    return *operation;
}

// The result refers into operationData and must not be used after that object is gone.
const Configs::MissionData& DailyOperationsStateQueryService::GetMissionData(
    const Configs::OperationData& operationData, int missionNumber) {
    for (const Configs::MissionData& mission : operationData.Missions) {
        if (mission.MissionNumber == missionNumber) {
            return mission;
        }
    }
    throw std::logic_error(fmt::format(
        "DailyOperationsStateQueryService->GetCurrentMissionData: mission {} was not found", missionNumber));
}

const Configs::MissionData& DailyOperationsStateQueryService::GetCurrentMissionData(int missionNumber) {
    return GetMissionData(GetCurrentOperationData(), missionNumber);
}

const project::Rewards::RewardDataList& DailyOperationsStateQueryService::GetRewardsDataById(
    std::string_view rewardsId) const {
    const Configs::WinRewardsData* rewards = _config.WinRewardsConfig().FindRewards(rewardsId);
    if (rewards == nullptr) {
        throw std::logic_error("DailyOperationsStateQueryService->GetRewardsDataById: win rewards with id " +
                               std::string(rewardsId) + " was not found");
    }
    return rewards->Rewards.Rewards();
}

bool DailyOperationsStateQueryService::TryGetRewardsDataById(
    std::string_view rewardsId, project::Rewards::RewardDataList& rewards) const {
    const Configs::WinRewardsData* found = _config.WinRewardsConfig().FindRewards(rewardsId);
    // A miss empties the output list, so a reused list cannot keep rewards from an earlier call.
    rewards = found != nullptr ? found->Rewards.Rewards() : project::Rewards::RewardDataList{};
    return found != nullptr;
}

const project::Rewards::RewardDataList& DailyOperationsStateQueryService::GetMissionRewardsData(
    int missionNumber) {
    return GetRewardsDataById(GetCurrentMissionData(missionNumber).WinRewardsId);
}

const project::Rewards::RewardDataList& DailyOperationsStateQueryService::GetMissionReplayRewardsData(
    int missionNumber) {
    return GetRewardsDataById(GetCurrentMissionData(missionNumber).ReplayRewardsId);
}

app::DateTime DailyOperationsStateQueryService::GetCurrentDayEndTime() {
    EnsureHasRuntimeData();
    const app::DateTime& date = _runtimeDataController.CurrentRuntimeData().LastGeneratedLocalDate();
    // A day dated 3 May ends at 4 May 00:00. MaxValue is set beforehand for a date at the very end
    // of the range, where adding a day cannot succeed.
    app::DateTime end = app::DateTime::MaxValue();
    (void)date.TryAddTicks(app::DateTime::TicksPerDay, end);
    return end;
}

EBattleModifierType DailyOperationsStateQueryService::GetEffectiveModifierType(
    EBattleModifierType modifierType) const {
    return _configProvider.IsModifiersDisabled() ? EBattleModifierType::NONE : modifierType;
}

Gameplay::DailyOperationsBattleSetupData DailyOperationsStateQueryService::CreateBattleSetupData(
    int missionNumber) {
    EnsureHasRuntimeData();
    // A copy is needed because RegisterLevelLaunch below updates the held data, while the rest of
    // the setup is still filled from this state.
    const Data::DailyOperationsRuntimeData data = _runtimeDataController.CurrentRuntimeData();
    // Looked up by the copied id because GetCurrentOperationData would repeat the day check and
    // could answer for a newer day than data.
    const Configs::OperationData* operation =
        _config.OperationsConfig().FindOperation(data.CurrentOperationId);
    if (operation == nullptr) {
        throw std::logic_error(fmt::format(
            "DailyOperationsStateQueryService->GetCurrentOperationData: operation {} was not found",
            data.CurrentOperationId));
    }
    const Configs::MissionData& mission = GetMissionData(*operation, missionNumber);
    Data::DailyOperationsMissionRuntimeData stored;
    // The mission must exist on both sides: the configuration gives its objective, neutral and bot
    // set-up and rewards, the held day its completion flag and level choice.
    if (!data.TryGetMissionData(missionNumber, stored)) {
        throw std::logic_error(
            fmt::format("DailyOperationsStateQueryService->CreateBattleSetupData: mission is unavailable "
                        "missionNumber={}",
                        missionNumber));
    }
    Gameplay::DailyOperationsBattleSetupData setup;
    // Kept after the look-ups that can throw, so a refused mission uses up no launch. The count
    // comes from the return value because data predates this launch: with 2 launches in data,
    // LevelCount is 3.
    setup.LevelCount = _progressService.RegisterLevelLaunch(true);
    setup.OperationId = data.CurrentOperationId;
    setup.MissionNumber = missionNumber;
    // The flag as it stood at launch; winning this battle does not change it in the setup.
    setup.WasMissionCompleted = stored.IsCompleted;
    // Compares numbers, not progress: with missions 1 to 5 only mission 5 is the last, even if
    // earlier ones are still open.
    setup.IsLastMission = missionNumber == data.GetMaxMissionNumber();
    setup.ModifierType = GetEffectiveModifierType(data.CurrentModifierType);
    setup.ObjectiveType = mission.ObjectiveType;
    setup.Neutral = mission.Neutral;
    setup.Bots = mission.Bots;
    setup.BotSkinLevelMultipliers = mission.BotSkinLevelMultipliers;
    setup.WinRewardsId = mission.WinRewardsId;
    setup.ReplayRewardsId = mission.ReplayRewardsId;
    setup.GeneratedFromAbsoluteLevelNum = data.GeneratedFromAbsoluteLevelNum;
    setup.PlayerSkinsSnapshot = data.PlayerSkinsSnapshot;
    setup.LevelSelection = stored.LevelSelection;
    // DailyOperationsGameplayResultHandler passes this date back on a win, so that the completion
    // is matched to the launch day.
    setup.GeneratedLocalDate = data.LastGeneratedLocalDate();
    return setup;
}

}  // namespace brevok::App::DailyOperations
