// The looping hand of a tutorial step as a function of time: the hand appears at the first source
// (scaling from the fade scale to 1 over the fade time), moves through the other sources to the
// target (one move per waypoint), then hides and shrinks back, rests for the loop interval and
// starts over. Each source's arrow starts when the hand leaves it, stays anchored there, grows and
// turns towards the hand's next waypoint, and collapses when the moves end. Points are screen
// points; the timeline holds no state beyond its inputs.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

class LevelTutorialHandTimeline {
public:
    struct Timings {
        float FadeScale = 1.4f;
        float FadeDuration = 0.3f;
        float MoveDuration = 1.0f;
        float LoopsInterval = 0.6f;
    };
    struct Arrow {
        bool Visible = false;
        glm::vec2 Origin{0.0f};
        float RotationDegrees = 0.0f;
        float Length = 0.0f;
    };
    struct Frame {
        glm::vec2 HandPosition{0.0f};
        float HandScale = 1.0f;
        // 0 hidden .. 1 shown: the container's fade.
        float HandAlpha = 0.0f;
    };

    // sources in order (at least one) and the target.
    LevelTutorialHandTimeline(std::span<const glm::vec2> sources, glm::vec2 target, Timings timings);

    // One loop's length: appear, the moves, disappear, the interval.
    [[nodiscard]] float LoopDuration() const;
    [[nodiscard]] int WaypointsCount() const { return static_cast<int>(_waypoints.size()); }
    [[nodiscard]] Frame HandAt(float time) const;
    // Arrow of source index at time (looping like the hand).
    [[nodiscard]] Arrow ArrowAt(int sourceIndex, float time) const;
    // The signed angle from the rightward axis to (to - from), in degrees; 0 for a zero vector.
    [[nodiscard]] static float ArrowRotation(glm::vec2 from, glm::vec2 to);

private:
    [[nodiscard]] float InLoop(float time) const;
    [[nodiscard]] glm::vec2 Waypoint(int index) const;

    std::vector<glm::vec2> _sources;
    // The second to last sources, then the target.
    std::vector<glm::vec2> _waypoints;
    Timings _timings;
};

}  // namespace brevok::Gameplays
