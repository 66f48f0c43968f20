// One instantiated level: its stages in play order and which one is played now. It owns the
// battle's map state (stages own their buildings); views and level objects point at it. Set up once
// right after instantiation (ChangeCurrentStage): captured stages go to the player and hide, later
// ones stay neutral and hide, the current stage's spawn points get the player and the bots, and its
// lanes are computed. At pre-start every stage shows or hides; at start the current stage's
// buildings activate and its common impact applies. Destroying it removes the impacts it applied,
// so it must go before the stats service. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/levels/CameraSettings.h"
#include "battle/levels/Stage.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class BattleRandom;
class BattleState;
class Building;
class StatsController;

class LevelInfo {
public:
    // Asserts that there is at least one stage. state holds the buildings' rows (null when they keep
    // their own); it outlives the stages.
    LevelInfo(std::string name, CameraSettings camera, std::vector<std::unique_ptr<Stage>> stages,
              StatsController& stats, BattleRandom& random, std::unique_ptr<BattleState> state = nullptr);
    ~LevelInfo();
    LevelInfo(const LevelInfo&) = delete;
    LevelInfo& operator=(const LevelInfo&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    // The battle's tables of building and population rows; null when the buildings keep their own.
    [[nodiscard]] BattleState* State() const { return _state.get(); }
    // The current stage's buildings in stage order; empty before set-up.
    [[nodiscard]] std::span<Building* const> CurrentBuildings() const;
    [[nodiscard]] Stage* CurrentStage() const { return _currentStage; }
    [[nodiscard]] int CurrentStageIndex() const { return _currentStageIndex; }
    [[nodiscard]] int StagesCount() const { return static_cast<int>(_stages.size()); }
    [[nodiscard]] Stage& GetStage(int index) const { return *_stages.at(static_cast<std::size_t>(index)); }
    // What a battle's pools reserve for: every stage's buildings, the units they hold at their
    // population limits (or their population when above), a bound on the fighters in play at once
    // (a fighter carries one unit or more), and the most one building holds (the biggest send).
    struct Capacity {
        std::size_t Buildings = 0;
        std::size_t Units = 0;
        std::size_t LargestBuilding = 0;
    };
    [[nodiscard]] Capacity PoolCapacity() const;
    [[nodiscard]] const CameraSettings& CurrentCameraSettings() const { return _cameraSettings; }
    // Seconds after the pre-start before the hand hint shows the first move; none when the level
    // carries no hint.
    [[nodiscard]] std::optional<float> HandHintDelay() const { return _handHintDelay; }
    void SetHandHintDelay(std::optional<float> delay) { _handHintDelay = delay; }

    // The stage set-up; stageIndex is clamped to the stages and written back. maxBots above 7 counts as 7.
    void ChangeCurrentStage(int& stageIndex, int maxBots);
    void PrepareCurrentStage(int stageIndex);
    // At the battle's pre-start: the current stage shows all its buildings, the others get their
    // start owners and hide.
    void PreStartCurrentStage();
    // At the battle's start: the current stage's buildings activate, then its common impact applies.
    void StartCurrentStage();
    // Activates the current stage's buildings only.
    void ActivateGame();
    void ApplyCommonImpactsForCurrentStage();
    void RemoveCommonImpactsForLastStage();

    platform::Event<Stage&> StageChanged;

private:
    [[nodiscard]] StageState StateOf(int index) const;

    std::string _name;
    CameraSettings _cameraSettings;
    StatsController& _statsController;
    BattleRandom& _random;
    // Before the stages: a building reads its row until it is gone.
    std::unique_ptr<BattleState> _state;
    std::vector<std::unique_ptr<Stage>> _stages;
    Stage* _currentStage = nullptr;
    int _currentStageIndex = 0;
    std::vector<StatImpactHandle> _impactHandles;
    std::optional<float> _handHintDelay;
};

}  // namespace brevok::Gameplays
