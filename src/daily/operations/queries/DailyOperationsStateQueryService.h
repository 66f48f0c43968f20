// What the menu and the launcher ask about the day of daily operations: the snapshot, the operation
// and its missions, the reward sets, the end of the day, and the battle setup of a mission (which
// counts a launch). Every question but GetEffectiveModifierType, GetMissionData and the reward
// look-ups first makes sure the held day is today's; when today has no day (it could not be
// generated, an older one may still be held) it throws std::logic_error
// "DailyOperationsStateQueryService->EnsureHasRuntimeData: runtime data is missing". Main thread.
#pragma once

#include <string_view>

#include "app/time/DateTime.h"
#include "battle/rewards/RewardsCollectionData.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "daily/operations/data/DailyOperationsRuntimeData.h"
#include "daily/operations/queries/DailyOperationsBattleSetupData.h"
#include "daily/operations/queries/DailyOperationsStateSnapshot.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsConfig;
class DailyOperationsConfigProvider;
struct MissionData;
struct OperationData;
}  // namespace brevok::App::DailyOperations::Configs
namespace brevok::App::DailyOperations::Data {
class DailyOperationsCurrentRuntimeDataController;
}

namespace brevok::App::DailyOperations {

class DailyOperationsGeneratorController;
class DailyOperationsProgressService;

class DailyOperationsStateQueryService final {
public:
    using Inject = platform::di::Inject<
        const Configs::DailyOperationsConfig&, const Configs::DailyOperationsConfigProvider&,
        DailyOperationsGeneratorController&, DailyOperationsProgressService&,
        const Data::DailyOperationsCurrentRuntimeDataController&, const Dravik::AppInfo::IDateTimeProvider&>;
    DailyOperationsStateQueryService(const Configs::DailyOperationsConfig& config,
                                     const Configs::DailyOperationsConfigProvider& configProvider,
                                     DailyOperationsGeneratorController& generator,
                                     DailyOperationsProgressService& progress,
                                     const Data::DailyOperationsCurrentRuntimeDataController& runtimeData,
                                     const Dravik::AppInfo::IDateTimeProvider& dateTime)
        : _config(config),
          _configProvider(configProvider),
          _generatorController(generator),
          _progressService(progress),
          _runtimeDataController(runtimeData),
          _dateTime(dateTime) {}
    DailyOperationsStateQueryService(const DailyOperationsStateQueryService&) = delete;
    DailyOperationsStateQueryService& operator=(const DailyOperationsStateQueryService&) = delete;

    [[nodiscard]] Queries::DailyOperationsStateSnapshot GetCurrentStateSnapshot();
    [[nodiscard]] Data::DailyOperationsRuntimeData GetCurrentRuntimeData();
    // The configured operation of the held id; none throws std::logic_error
    // "DailyOperationsStateQueryService->GetCurrentOperationData: operation {id} was not found".
    [[nodiscard]] const Configs::OperationData& GetCurrentOperationData();
    // The operation's first mission of the number; none throws std::logic_error
    // "DailyOperationsStateQueryService->GetCurrentMissionData: mission {n} was not found".
    [[nodiscard]] static const Configs::MissionData& GetMissionData(
        const Configs::OperationData& operationData, int missionNumber);
    [[nodiscard]] const Configs::MissionData& GetCurrentMissionData(int missionNumber);
    // The first set whose id equals rewardsId ignoring letter case; none throws std::logic_error
    // "DailyOperationsStateQueryService->GetRewardsDataById: win rewards with id {id} was not found".
    [[nodiscard]] const project::Rewards::RewardDataList& GetRewardsDataById(
        std::string_view rewardsId) const;
    // As GetRewardsDataById without throwing: false when no set has the id.
    [[nodiscard]] bool TryGetRewardsDataById(std::string_view rewardsId,
                                             project::Rewards::RewardDataList& rewards) const;
    [[nodiscard]] const project::Rewards::RewardDataList& GetMissionRewardsData(int missionNumber);
    [[nodiscard]] const project::Rewards::RewardDataList& GetMissionReplayRewardsData(int missionNumber);
    // The local midnight that ends the held day.
    [[nodiscard]] app::DateTime GetCurrentDayEndTime();
    // NONE while modifiers are switched off, else modifierType.
    [[nodiscard]] Gameplays::BattleModifiers::EBattleModifierType GetEffectiveModifierType(
        Gameplays::BattleModifiers::EBattleModifierType modifierType) const;
    // The battle of the mission; counts one launch (saved). A mission the day does not hold throws
    // std::logic_error "DailyOperationsStateQueryService->CreateBattleSetupData: mission is unavailable
    // missionNumber={n}" before anything is counted.
    [[nodiscard]] Gameplay::DailyOperationsBattleSetupData CreateBattleSetupData(int missionNumber);

private:
    void EnsureHasRuntimeData();

    const Configs::DailyOperationsConfig& _config;
    const Configs::DailyOperationsConfigProvider& _configProvider;
    DailyOperationsGeneratorController& _generatorController;
    DailyOperationsProgressService& _progressService;
    const Data::DailyOperationsCurrentRuntimeDataController& _runtimeDataController;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
};

}  // namespace brevok::App::DailyOperations
