/*
 * Takes a snapshot of a running battle as plain values: buildings, travel times between them, the
 * share sent per move and the tutorial's current step. Read walks the level's current buildings
 * once, and their order there becomes the index used in the travel table and in the tutorial's
 * sources and target. The helpers above it measure lanes, look for a point that can be pressed and
 * turn building pointers into those indices. Nothing refreshes a snapshot, so a new one must be
 * read after the battle has moved on.
 */
#include "composition/harness/BattleBoard.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTutorialData.h"
#include "battle/levels/Stage.h"
#include "battle/partial_move/PartialMoveController.h"
#include "battle/tutorials/LevelTutorialSystem.h"

namespace project::harness {
namespace {

using brevok::Gameplays::Building;

// Along the lane's middle, from the source's centre to the target's.
float LaneLength(const Building& source, const Building& target) {
    // Sums straight pieces from the source's centre through the middle point of each path node to
    // the target's centre. With an empty path the result is simply the distance between the two
    // centres; with no path at all it is NoLane.
    const auto* nodes = source.GetPath(target);
    if (nodes == nullptr) {
        return BattleBoard::NoLane;
    }
    float length = 0.0f;
    glm::vec2 at = source.Position2D();
    for (const auto& node : *nodes) {
        const glm::vec2 next = node.GetPointByStep(0.5f);
        length += glm::distance(at, next);
        at = next;
    }
    return length + glm::distance(at, target.Position2D());
}

// The building's centre when a press there reaches it, else the first uncovered point of two rings
// inside its collider; none when the interface covers all of them.
std::optional<glm::vec2> TouchPoint(const Building& building, const BattleBoard::CoveredAt& coveredAt) {
    const glm::vec2 centre = building.Position2D();
    if (!coveredAt(centre)) {
        return centre;
    }
    const float radius = building.Settings().ColliderRadius * building.LossyScale();
    constexpr int Directions = 8;
    // The inner ring is tried before the outer, each at eight points 45 degrees apart. With a
    // scaled radius of 2 the points lie 1.0 and then 1.7 from the centre, so all of them stay
    // inside the collider.
    for (const float ring : {0.5f, 0.85f}) {
        for (int i = 0; i < Directions; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(Directions);
            const glm::vec2 point = centre + glm::vec2(std::cos(angle), std::sin(angle)) * radius * ring;
            if (!coveredAt(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

int IndexOf(std::span<Building* const> buildings, const Building* building) {
    const auto it = std::find(buildings.begin(), buildings.end(), building);
    // A building that is not among the current ones, such as a null target, gives -1.
    return it == buildings.end() ? -1 : static_cast<int>(it - buildings.begin());
}

BoardTutorial ReadTutorial(const brevok::Gameplays::LevelInfo& level,
                           const brevok::Gameplays::LevelTutorialSystem& tutorial) {
    BoardTutorial board;
    if (!tutorial.IsActivated()) {
        return board;
    }
    // A finished step is reported as waiting before any step data is read, so IsWaiting and
    // IsStepRunning are never both set.
    if (tutorial.IsCurrentStepFinished()) {
        board.IsWaiting = true;
        return board;
    }
    const brevok::Gameplays::Stage* stage = level.CurrentStage();
    const brevok::Gameplays::LevelTutorialData* data = stage != nullptr ? stage->TutorialData() : nullptr;
    const int step = tutorial.CurrentStepIndex();
    // Covers a stage that is absent or has no tutorial data, and an index outside the step list.
    // The board then stays at its defaults, as with no tutorial.
    if (data == nullptr || step < 0 || step >= static_cast<int>(data->TutorialSteps.size())) {
        return board;
    }
    const brevok::Gameplays::LevelTutorialStepData& current =
        data->TutorialSteps[static_cast<std::size_t>(step)];
    const std::span<Building* const> buildings = level.CurrentBuildings();
    board.IsStepRunning = true;
    // A step that demands sources but lists none is treated as not requiring them, since no choice
    // could meet the demand.
    board.SourcesRequired = current.IsNecessaryToUseSources && !current.Source.empty();
    for (const Building* source : current.Source) {
        board.Sources.push_back(IndexOf(buildings, source));
    }
    board.Target = IndexOf(buildings, current.Target);
    return board;
}

}  // namespace

int BattleBoard::Sendable(int index) const {
    const int population = Buildings[static_cast<std::size_t>(index)].Population;
    // Rounds down but sends at least one: with a share of 0.5, a population of 7 gives 3 and a
    // population of 1 gives 1.
    return std::max(1, static_cast<int>(std::floor(static_cast<float>(population) * SendShare)));
}

BattleBoard BattleBoard::Read(const brevok::Gameplays::LevelInfo& level,
                              const brevok::Gameplays::LevelTutorialSystem& tutorial,
                              const brevok::Gameplays::PartialMoveController& partialMove,
                              const CoveredAt& coveredAt) {
    BattleBoard board;
    const std::span<Building* const> buildings = level.CurrentBuildings();
    for (const Building* building : buildings) {
        BoardBuilding seen;
        seen.Owner = building->Owner();
        seen.Population = building->CurrentPopulation();
        seen.Limit = building->GetPopulation().CurrentPopulationLimit();
        seen.Growth = building->GetPopulation().SpawnSpeed();
        seen.Position = building->Position2D();
        // An inactive building is not probed and counts as untouchable. Its TouchPoint still holds
        // the centre, so check IsTouchable before using it.
        const std::optional<glm::vec2> touch =
            building->IsActive() ? TouchPoint(*building, coveredAt) : std::optional<glm::vec2>();
        seen.TouchPoint = touch.value_or(seen.Position);
        seen.IsTouchable = touch.has_value();
        board.Buildings.push_back(seen);
    }
    const int size = board.Size();
    // A flat table with one row per source: with 3 buildings, the time from 1 to 2 is at 1 * 3 + 2
    // = 5. Every entry starts as NoLane.
    board.Travel.assign(static_cast<std::size_t>(size * size), NoLane);
    for (int from = 0; from < size; ++from) {
        const Building& source = *buildings[static_cast<std::size_t>(from)];
        const float speed = source.FightersSpeed();
        for (int to = 0; to < size; ++to) {
            // Skipping a source without speed also avoids a division by zero; its whole row stays
            // NoLane.
            if (from == to || speed <= 0.0f) {
                continue;
            }
            board.Travel[static_cast<std::size_t>(from * size + to)] =
                LaneLength(source, *buildings[static_cast<std::size_t>(to)]) / speed;
        }
    }
    board.SendShare = partialMove.ShouldApplyPartialMove() ? 0.5f : 1.0f;
    board.Tutorial = ReadTutorial(level, tutorial);
    return board;
}

}  // namespace project::harness
