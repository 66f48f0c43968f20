// One owner's row of the gold-rush score widget: the owner's colour, the score against the target as
// "score/target" and a bar that fills with the score's share of the target (full when the target is 0
// or less). An animated score eases from the one shown, over _scoreAnimationDuration with
// _scoreAnimationEase (scaled time). Template fields: _ownerColorImage, _progressImage (Images),
// _scoreText (Text), _progressSlider (ProgressIndicator), _scoreAnimationDuration (seconds),
// _scoreAnimationEase (an ease's name). Main thread only.
#pragma once

#include <string>

#include "app/types/PlayerType.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
class Image;
class ProgressIndicator;
class Text;
}  // namespace platform

namespace brevok::Gameplays::CombatObjectives {

class UIGoldRushPlayerScoreItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Remembers the owner and colours the owner's image and the bar's fill.
    void Setup(app::PlayerType owner, platform::Color color);
    // Shows score against target, at once or eased from the score shown; a running ease stops first.
    void ApplyScore(float score, float target, bool animated);

    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] float DisplayedScore() const { return _displayedScore; }
    // The bar's value, 0 to 1.
    [[nodiscard]] float Progress() const { return _progress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetScore(float score, float target);

    platform::Image* _ownerColorImage = nullptr;
    platform::Image* _progressImage = nullptr;
    platform::Text* _scoreText = nullptr;
    platform::ProgressIndicator* _progressSlider = nullptr;
    float _scoreAnimationDuration = 0.3f;
    platform::Ease _scoreAnimationEase = platform::Ease::OutQuad;
    std::string _scoreAnimationEaseName = "OutQuad";
    app::PlayerType _owner = app::PlayerType::Neutral;
    float _displayedScore = 0.0f;
    float _progress = 0.0f;
    // The whole numbers on the text, so it is written only when one changes.
    long long _shownScore = -1;
    long long _shownTarget = -1;
    platform::Tween _scoreTween;
};

}  // namespace brevok::Gameplays::CombatObjectives
