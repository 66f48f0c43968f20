/*
 * Shows how far the player's scores are toward the next league, as a fill and two numbers. Both
 * ways of updating take the threshold from NeedScores and the fill from Progress, so they end on
 * the same values; one writes them at once, the other tweens to them.
 */
#include "pvp/matches/leaderboard_view/UILeagueScoresProgressInfo.h"

#include <string>

#include "app/tweens/NumberTweenExtensions.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"

namespace brevok::Pvp::Players::UI {

void UILeagueScoresProgressInfo::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UILeagueScoresProgressInfo>(registry, "UILeagueScoresProgressInfo");
    RegisterFields(registration);
    registration.Field("progressSlider", &UILeagueScoresProgressInfo::_progressSlider)
        .Field("currentScoresText", &UILeagueScoresProgressInfo::_currentScoresText)
        .Field("needScoresText", &UILeagueScoresProgressInfo::_needScoresText);
}

void UILeagueScoresProgressInfo::Construct(PvpLeaguesController& leagues) {
    _pvpLeaguesController = &leagues;
}

// 30 of 120 gives 0.25; the casts prevent an integer division, which would give 0. The result is
// not capped, so scores above need give more than 1.
float UILeagueScoresProgressInfo::Progress(int scores, int need) {
    return need > 0 ? static_cast<float>(scores) / static_cast<float>(need) : 0.0f;
}

// The threshold belongs to the league above: for league 3 it asks for league 4. Before Construct
// it is 0, which Progress turns into an empty fill.
int UILeagueScoresProgressInfo::NeedScores(int league) const {
    return _pvpLeaguesController != nullptr ? _pvpLeaguesController->NeedScoreForLeague(league + 1) : 0;
}

// The place is ignored because nothing shown here depends on it.
bool UILeagueScoresProgressInfo::NeedChange(int league, int, int scores, bool) const {
    return league != _lastLeague || scores != _lastScores;
}

void UILeagueScoresProgressInfo::ChangeLeagueAndPlace(int league, int, int scores) {
    const int need = NeedScores(league);
    if (platform::Image* slider = _progressSlider.Get()) {
        slider->SetFillAmount(Progress(scores, need));
    }
    if (platform::Text* text = _currentScoresText.Get()) {
        text->SetText(std::to_string(scores));
    }
    if (platform::Text* text = _needScoresText.Get()) {
        text->SetText(std::to_string(need));
    }
}

// Without a tween manager the values are written directly, so the widget is still up to date. The
// tweens share one duration to finish together, and carry this as target so they can be killed as
// a group.
void UILeagueScoresProgressInfo::PlayChangePlayerLeagueAndPlace(int league, int place, int scores) {
    platform::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        ChangeLeagueAndPlace(league, place, scores);
        return;
    }
    const int need = NeedScores(league);
    if (platform::Image* slider = _progressSlider.Get()) {
        platform::UiTween::Fill(*tweens, *slider, Progress(scores, need), AnimationDuration).SetTarget(this);
    }
    if (platform::Text* text = _currentScoresText.Get()) {
        app::NumberTweenExtensions::TweenTextNumber(*tweens, *text, scores, AnimationDuration).SetTarget(this);
    }
    if (platform::Text* text = _needScoresText.Get()) {
        app::NumberTweenExtensions::TweenTextNumber(*tweens, *text, need, AnimationDuration).SetTarget(this);
    }
}

}  // namespace brevok::Pvp::Players::UI
