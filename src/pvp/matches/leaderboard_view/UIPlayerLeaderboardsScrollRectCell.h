// The player's row pinned over the leaderboard list. Shown at once it writes the row and sets its
// scale to 1; animated it writes the nickname at once, then scales to scales.x (over
// animateScalesDurations.x), counts the place and the score from what it shows to the row's (both
// over animateNumbersDurations), and scales to scales.y (over animateScalesDurations.y). A count
// whose start equals its target writes nothing. Its position in list coordinates (0 the viewport's
// top, 1 its bottom, by the row's middle) places containerRectTransform in the viewport. Template
// fields: those of the row, and containerRectTransform (path; the own node when empty),
// animateScalesDurations, animateNumbersDurations, scales.
#pragma once

#include <glm/vec2.hpp>

#include "pvp/matches/leaderboard_view/UILeaderboardsScrollRectCell.h"

namespace platform {
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::Pvp::Leaderboards::UI {

class UIPlayerLeaderboardsScrollRectCell final : public UILeaderboardsScrollRectCell {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Shows row, counting and scaling when animated (tweens on tweens, tagged with this cell).
    void SetData(const PvpLeaderboardItemData& row, bool animated, platform::TweenManager& tweens);
    // Moves the container so that its middle sits at position (list coordinates) of a viewport
    // viewportLength tall.
    void SetCurrentPosition(float position, float viewportLength);
    [[nodiscard]] float CurrentPosition() const { return _currentPosition; }
    // Stops the running animation where it stands.
    void KillTweens(platform::TweenManager& tweens);

private:
    [[nodiscard]] platform::RectTransform* Container();

    platform::Ref<platform::RectTransform> _containerRectTransform;
    glm::vec2 _animateScalesDurations{0.15f, 0.15f};
    float _animateNumbersDurations = 0.5f;
    glm::vec2 _scales{1.1f, 1.0f};
    float _currentPosition = 0.0f;
};

}  // namespace brevok::Pvp::Leaderboards::UI
