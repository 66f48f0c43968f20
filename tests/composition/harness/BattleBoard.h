// What a person sees of a running battle, as plain numbers the harness's players decide on: each
// building of the stage (owner, population, limit, growth, where it is, where a finger can touch it),
// how long fighters take along each lane, whether a send takes half (the send-half toggle), and the
// level tutorial's current step (the teacher's words and the hand say which buildings it wants).
// A snapshot: read it again after anything changed.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {
class LevelInfo;
class LevelTutorialSystem;
class PartialMoveController;
}  // namespace brevok::Gameplays

namespace project::harness {

struct BoardBuilding {
    app::PlayerType Owner = app::PlayerType::Neutral;
    int Population = 0;
    int Limit = 0;
    // Units a second while below the limit.
    float Growth = 0.0f;
    glm::vec2 Position{0.0f};
    // Where a finger presses it: its centre, or a part of it the interface leaves uncovered.
    glm::vec2 TouchPoint{0.0f};
    // Shown (a tutorial hides some for a while) and not wholly under the interface.
    bool IsTouchable = true;
};

// The level tutorial's step the player is asked to play.
struct BoardTutorial {
    // A step waits for the player's move.
    bool IsStepRunning = false;
    // The tutorial runs but takes no move now (its start delay, or a made send whose target has not fallen).
    bool IsWaiting = false;
    // The move must come from exactly these buildings (indices), when SourcesRequired.
    bool SourcesRequired = false;
    std::vector<int> Sources;
    // The building the step asks to capture, or -1.
    int Target = -1;
};

struct BattleBoard {
    static constexpr float NoLane = std::numeric_limits<float>::infinity();

    std::vector<BoardBuilding> Buildings;
    // Seconds a source's fighters walk to a target: Travel[from * size + to]; NoLane without a lane.
    std::vector<float> Travel;
    // The part of a source's units a send takes.
    float SendShare = 1.0f;
    BoardTutorial Tutorial;

    [[nodiscard]] int Size() const { return static_cast<int>(Buildings.size()); }
    // Seconds from one building to another (indices below Size); NoLane without a lane.
    [[nodiscard]] float TravelSeconds(int from, int to) const {
        return Travel[static_cast<std::size_t>(from * Size() + to)];
    }
    // Units a send from the building takes now.
    [[nodiscard]] int Sendable(int index) const;
    // The player owns the building.
    [[nodiscard]] bool IsOwn(int index) const {
        return Buildings[static_cast<std::size_t>(index)].Owner == app::PlayerType::Player;
    }

    // Whether a press at a world point would miss the battlefield (the interface covers it, or it is
    // off the screen).
    using CoveredAt = std::function<bool(glm::vec2 world)>;

    // The current stage's buildings in the level's order (indices into level.CurrentBuildings()).
    [[nodiscard]] static BattleBoard Read(const brevok::Gameplays::LevelInfo& level,
                                          const brevok::Gameplays::LevelTutorialSystem& tutorial,
                                          const brevok::Gameplays::PartialMoveController& partialMove,
                                          const CoveredAt& coveredAt);
};

}  // namespace project::harness
