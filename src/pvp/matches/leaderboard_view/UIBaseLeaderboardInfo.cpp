/*
 * Moves a league and place widget to new values, either at once or by an animation that derived
 * classes supply. The last requested values are remembered for later calls, and tweens are tracked
 * under this object so that a new change or a disable can end them.
 */
#include "pvp/matches/leaderboard_view/UIBaseLeaderboardInfo.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Pvp::Players::UI {

void UIBaseLeaderboardInfo::ChangeLeagueAndPlace(int league, int place, int scores, bool animated, bool force) {
    if (force || NeedChange(league, place, scores, animated)) {
        // Old tweens end without completing, so they cannot overwrite the new state.
        KillTweens(false);
        if (animated) {
            PlayChangePlayerLeagueAndPlace(league, place, scores);
        } else {
            platform::RectTransform& moving = MovingTransform();
            // An interrupted move may have left the widget off its resting height, so y returns to
            // 0 while x is kept.
            moving.SetAnchoredPosition({moving.AnchoredPosition().x, 0.0f});
            ChangeLeagueAndPlace(league, place, scores);
        }
    }
    // Recorded even when nothing was redrawn.
    _lastLeague = league;
    _lastPlace = place;
    _lastScores = scores;
}

void UIBaseLeaderboardInfo::OnDisable() {
    // Completes the tweens, so a widget hidden in mid-animation is not left halfway.
    KillTweens(true);
}

platform::RectTransform& UIBaseLeaderboardInfo::MovingTransform() {
    platform::RectTransform* moving = _transform.Get();
    return moving != nullptr ? *moving : platform::RectTransform::Of(GetGameObject());
}

platform::TweenManager* UIBaseLeaderboardInfo::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

void UIBaseLeaderboardInfo::KillTweens(bool complete) {
    if (platform::TweenManager* tweens = Tweens()) {
        // Finds tweens by this object, so derived classes must start theirs with it as the target.
        tweens->Kill(this, complete);
    }
}

}  // namespace brevok::Pvp::Players::UI
