// A league widget of the leaderboard screen (league name and icon, score progress). It changes
// when forced or when NeedChange says the values matter to it: animated or at once (its moving
// node back at local Y 0 first); either way the values become its last ones. Disabling it
// completes its running tweens. Template fields: "transform" (the moving node; the own node when
// empty), "animationDuration", "animationYOffset".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::Pvp::Players::UI {

class UIBaseLeaderboardInfo : public platform::Component {
public:
    // Shows league, place and scores when forced or needed.
    void ChangeLeagueAndPlace(int league, int place, int scores, bool animated, bool force);

    [[nodiscard]] int LastLeague() const { return _lastLeague; }
    [[nodiscard]] int LastPlace() const { return _lastPlace; }
    [[nodiscard]] int LastScores() const { return _lastScores; }

protected:
    template <class T>
    static void RegisterFields(T& registration);

    void OnDisable() override;
    [[nodiscard]] virtual bool NeedChange(int league, int place, int scores, bool animated) const = 0;
    virtual void ChangeLeagueAndPlace(int league, int place, int scores) = 0;
    virtual void PlayChangePlayerLeagueAndPlace(int league, int place, int scores) = 0;

    // The node that moves; the own node when none is set.
    [[nodiscard]] platform::RectTransform& MovingTransform();
    // The UI system's tweens; null off a canvas.
    [[nodiscard]] platform::TweenManager* Tweens() const;
    void KillTweens(bool complete);

    platform::Ref<platform::RectTransform> _transform;
    float _animationDuration = 0.3f;
    float _animationYOffset = 60.0f;
    int _lastLeague = -1;
    int _lastPlace = -1;
    int _lastScores = -1;
};

template <class T>
void UIBaseLeaderboardInfo::RegisterFields(T& registration) {
    registration.Field("transform", &UIBaseLeaderboardInfo::_transform)
        .Field("animationDuration", &UIBaseLeaderboardInfo::_animationDuration)
        .Field("animationYOffset", &UIBaseLeaderboardInfo::_animationYOffset);
}

}  // namespace brevok::Pvp::Players::UI
