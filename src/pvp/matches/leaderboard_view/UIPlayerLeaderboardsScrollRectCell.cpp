/*
 * Draws a leaderboard row that can animate from its old place and scores to new ones, and moves
 * its container along the viewport. SetData first kills the running tweens, then either writes the
 * row at once or plays a sequence: scale, count both numbers, scale again. The tweens carry this
 * as target, which is how KillTweens finds them.
 */
#include "pvp/matches/leaderboard_view/UIPlayerLeaderboardsScrollRectCell.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Pvp::Leaderboards::UI {

void UIPlayerLeaderboardsScrollRectCell::Register(platform::ComponentRegistry& registry) {
    auto registration =
        registry.Register<UIPlayerLeaderboardsScrollRectCell>("UIPlayerLeaderboardsScrollRectCell");
    RegisterFields(registration);
    registration.Field("containerRectTransform", &UIPlayerLeaderboardsScrollRectCell::_containerRectTransform)
        .Field("animateScalesDurations", &UIPlayerLeaderboardsScrollRectCell::_animateScalesDurations)
        .Field("animateNumbersDurations", &UIPlayerLeaderboardsScrollRectCell::_animateNumbersDurations)
        .Field("scales", &UIPlayerLeaderboardsScrollRectCell::_scales);
}

// Falls back to the cell's own rect when the template sets no container, so callers need no null
// test.
platform::RectTransform* UIPlayerLeaderboardsScrollRectCell::Container() {
    platform::RectTransform* container = _containerRectTransform.Get();
    return container != nullptr ? container : &platform::RectTransform::Of(GetGameObject());
}

void UIPlayerLeaderboardsScrollRectCell::KillTweens(platform::TweenManager& tweens) {
    tweens.Kill(this);
}

void UIPlayerLeaderboardsScrollRectCell::SetData(const PvpLeaderboardItemData& row, bool animated,
                                                 platform::TweenManager& tweens) {
    KillTweens(tweens);
    platform::Transform& transform = GetGameObject().GetTransform();
    if (!animated) {
        // A killed sequence may have left the cell partly scaled, so the plain path resets the
        // scale.
        transform.SetLocalScale({1.0f, 1.0f});
        UpdateContent(row);
        return;
    }
    WriteNickname(row.Nickname);
    ApplyPlayerLook(row.PlayerType);
    const int fromPlace = Place();
    // Row places count from 0 and shown ones from 1: a cell showing 12 that gets a row with Place
    // 7 counts from 12 to 8.
    const int toPlace = row.Place + 1;
    const int fromScores = Scores();
    const int toScores = row.TotalScores;
    platform::Sequence sequence = tweens.NewSequence();
    sequence.Append(platform::UiTween::Scale(tweens, transform, {_scales.x, _scales.x}, _animateScalesDurations.x));
    // A count that starts at its target writes nothing; the others write each value on the way.
    const platform::Ref<UIPlayerLeaderboardsScrollRectCell> self(this);
    // The inner functions run after SetData has returned, so they hold their values as copies and
    // reach the cell through a Ref that may turn out empty.
    auto count = [this, self, &tweens](int from, int to, auto write) {
        return tweens
            .To([from] { return static_cast<float>(from); },
                [self, from, to, write](float value) {
                    if (UIPlayerLeaderboardsScrollRectCell* alive = self.Get(); alive != nullptr && from != to) {
                        (alive->*write)(static_cast<int>(std::lround(value)));
                    }
                },
                static_cast<float>(to), _animateNumbersDurations)
            .SetTarget(this);
    };
    sequence.Append(count(fromPlace, toPlace, &UIPlayerLeaderboardsScrollRectCell::WritePlace));
    // Join runs the scores alongside the place count; Append would start them after it.
    sequence.Join(count(fromScores, toScores, &UIPlayerLeaderboardsScrollRectCell::WriteScores));
    sequence.Append(platform::UiTween::Scale(tweens, transform, {_scales.y, _scales.y}, _animateScalesDurations.y));
    sequence.SetTarget(this);
    sequence.Play();
}

// A position of 0.25 in a viewport of 800 gives y = -200. The container is written only when y
// changes, and its x is kept.
void UIPlayerLeaderboardsScrollRectCell::SetCurrentPosition(float position, float viewportLength) {
    _currentPosition = position;
    platform::RectTransform* container = Container();
    const glm::vec2 anchored = container->AnchoredPosition();
    const float y = -position * viewportLength;
    if (anchored.y != y) {
        container->SetAnchoredPosition({anchored.x, y});
    }
}

}  // namespace brevok::Pvp::Leaderboards::UI
