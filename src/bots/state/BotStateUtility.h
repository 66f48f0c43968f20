// Takes the bots' snapshot of the live battle on the main thread: per-owner figures (from each
// owner's first building of the stage), one model per building with its interest weight for the bot,
// and one model per fighter group in flight. Every timestamp in it is battle time (BattleClock), the
// clock the bots' decisions and the snapshot's own time run on. The result refers to nothing live.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/state/BotSimulationState.h"
#include "bots/state/BuildingStateInfo.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class FighterGroup;
class FighterGroupsSystem;
class FightersBurstWaveCalculator;
class VisualStackingConfigWrapper;
}  // namespace brevok::Gameplays

namespace brevok::Bots {

class BotCommandInterestService;

// One entry per PlayerType value, Neutral to Eighth, indexed by the owner's value.
using BuildingStateInfos = std::array<BuildingStateInfo, 9>;

class BotStateUtility final {
public:
    static constexpr int MAX_UNITS_PER_WAVE = 5;

    using Inject =
        platform::di::Inject<Gameplays::FighterGroupsSystem&, Gameplays::FightersBurstWaveCalculator&,
                             Gameplays::VisualStackingConfigWrapper&, BotCommandInterestService&>;
    BotStateUtility(Gameplays::FighterGroupsSystem& groups, Gameplays::FightersBurstWaveCalculator& burst,
                    Gameplays::VisualStackingConfigWrapper& stacking, BotCommandInterestService& interest);
    BotStateUtility(const BotStateUtility&) = delete;
    BotStateUtility& operator=(const BotStateUtility&) = delete;

    // An owner without a building keeps an all-zero entry.
    [[nodiscard]] BuildingStateInfos GetStateInfos(std::span<Gameplays::Building* const> buildings) const;
    // The battle as botOwner sees it at time (battle time). Groups beyond the snapshot's 256 slots are
    // left out.
    [[nodiscard]] BotSimulationState GenerateCurrentState(app::PlayerType botOwner,
                                                          std::span<Gameplays::Building* const> buildings,
                                                          const BuildingStateInfos& infos, float time);

    [[nodiscard]] BuildingStateInfo CreateBuildingStateInfo(const Gameplays::Building& building) const;
    [[nodiscard]] BuildingModel CreateBuildingModel(std::span<Gameplays::Building* const> buildings,
                                                    const BuildingStateInfos& infos, int id,
                                                    float interestWeight) const;
    [[nodiscard]] std::vector<float> CalculateBuildingInterestWeights(
        app::PlayerType botOwner, std::span<Gameplays::Building* const> buildings) const;
    [[nodiscard]] std::vector<BuildingModel> GenerateBuildingsState(
        std::span<Gameplays::Building* const> buildings, const BuildingStateInfos& infos,
        const std::vector<float>& weights) const;
    static int GenerateFightersGroupsState(std::vector<GroupModel>& groups,
                                           std::span<Gameplays::Building* const> buildings,
                                           const BuildingStateInfos& infos,
                                           const std::vector<Gameplays::FighterGroup*>& liveGroups);
    // The index by identity; -1 when absent.
    [[nodiscard]] static int GetBuildingId(std::span<Gameplays::Building* const> buildings,
                                           const Gameplays::Building* building);

private:
    Gameplays::FighterGroupsSystem& _groups;
    Gameplays::FightersBurstWaveCalculator& _burst;
    Gameplays::VisualStackingConfigWrapper& _stacking;
    BotCommandInterestService& _interest;
    // Reused for every snapshot.
    std::vector<Gameplays::FighterGroup*> _liveGroups;
};

}  // namespace brevok::Bots
