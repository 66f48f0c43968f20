/*
 * Draws one owner's score as text and bar. ApplyScore either calls SetScore directly or starts a
 * tween that calls it with each eased value, so SetScore is the one place that updates what is
 * shown. _displayedScore holds the value on screen and is where the next ease begins.
 */
#include "battle_rules/objectives/gold_rush/UIGoldRushPlayerScoreItem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Gameplays::CombatObjectives {

void UIGoldRushPlayerScoreItem::Register(platform::ComponentRegistry& registry) {
    // The key _scoreAnimationEase fills the name string, not the enum; Awake turns the name into
    // the ease.
    registry.Register<UIGoldRushPlayerScoreItem>("UIGoldRushPlayerScoreItem")
        .Field("_ownerColorImage", &UIGoldRushPlayerScoreItem::_ownerColorImage)
        .Field("_progressImage", &UIGoldRushPlayerScoreItem::_progressImage)
        .Field("_scoreText", &UIGoldRushPlayerScoreItem::_scoreText)
        .Field("_progressSlider", &UIGoldRushPlayerScoreItem::_progressSlider)
        .Field("_scoreAnimationDuration", &UIGoldRushPlayerScoreItem::_scoreAnimationDuration)
        .Field("_scoreAnimationEase", &UIGoldRushPlayerScoreItem::_scoreAnimationEaseName);
}

void UIGoldRushPlayerScoreItem::Awake() {
    if (!platform::TryParseEase(_scoreAnimationEaseName, _scoreAnimationEase)) {
        platform::Log::Warning(
            "UIGoldRushPlayerScoreItem", "Awake",
            GetGameObject().Name() + ": unknown ease '" + _scoreAnimationEaseName + "'; OutQuad is used");
        _scoreAnimationEase = platform::Ease::OutQuad;
    }
}

void UIGoldRushPlayerScoreItem::OnDestroy() {
    // The tween's callbacks capture this, so it has to stop before the row is gone.
    _scoreTween.Kill();
}

void UIGoldRushPlayerScoreItem::Setup(app::PlayerType owner, platform::Color color) {
    _owner = owner;
    for (platform::Image* image : {_ownerColorImage, _progressImage}) {
        if (image != nullptr) {
            image->SetColor(color);
        }
    }
}

void UIGoldRushPlayerScoreItem::ApplyScore(float score, float target, bool animated) {
    // Stopped even for an immediate change, or the old ease would go on and overwrite the new
    // score.
    _scoreTween.Kill();
    _scoreTween = {};
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Without a UI system there is no tween manager to run the ease, so the score is set at once.
    if (!animated || ui == nullptr || _scoreAnimationDuration <= 0.0f) {
        SetScore(score, target);
        return;
    }
    _scoreTween =
        ui->Tweens()
            .To([this] { return _displayedScore; }, [this, target](float value) { SetScore(value, target); },
                score, _scoreAnimationDuration)
            .SetEase(_scoreAnimationEase)
            .OnComplete([this, score, target] { SetScore(score, target); });
}

void UIGoldRushPlayerScoreItem::SetScore(float score, float target) {
    _displayedScore = score;
    // A target of 0 or less counts as reached, which also avoids dividing by zero. A score of 37.5
    // against 150 gives 0.25.
    _progress = target <= 0.0f ? 1.0f : std::clamp(score / target, 0.0f, 1.0f);
    if (_progressSlider != nullptr) {
        _progressSlider->SetValue(_progress);
    }
    // Rounded down so the text does not show the target early: 99.9 of 100 reads "99/100".
    const auto shownScore = static_cast<long long>(std::floor(score));
    const auto shownTarget = static_cast<long long>(std::round(target));
    // Eased steps within the same whole number leave the text alone. The stored numbers start at
    // -1, so a first score of 0 is still written.
    if (_scoreText != nullptr && (shownScore != _shownScore || shownTarget != _shownTarget)) {
        _shownScore = shownScore;
        _shownTarget = shownTarget;
        _scoreText->SetText(fmt::format("{}/{}", shownScore, shownTarget));
    }
}

}  // namespace brevok::Gameplays::CombatObjectives
