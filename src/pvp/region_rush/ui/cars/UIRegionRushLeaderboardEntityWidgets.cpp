/*
 * Holds the parts that make up a leaderboard car: its place in the lane, level number, colour,
 * first-place mark, particles and body movement. An instant update stops what is running and sets
 * the final state; an animated one starts a tween or resets a timer that Update advances by the
 * frame time. In the timers kept here, a negative elapsed time means that nothing is running.
 * Parts that own a tween kill it before starting another and when they are destroyed.
 */
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntityWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "pvp/region_rush/model/RegionRushRandom.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardEntityDataFactory.h"

namespace brevok::RegionRush::UI {

namespace {

// Frame time comes from the scene's loop clock, shared by the parts that count time by hand.
float FrameTime(const platform::Component& component) {
    return component.GetScene().Manager().Loop().GetClock().DeltaTime();
}

// Returns null when the component's object belongs to no UI system; the callers then set the end
// state directly instead of animating.
platform::TweenManager* Tweens(const platform::Component& component) {
    platform::UiSystem* ui = platform::UiSystem::Of(component.GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

constexpr std::string_view WheelsMove = "wheels_move";

}  // namespace

void UIRegionRushLeaderboardEntityCarWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushLeaderboardEntityCarWidget>("UIRegionRushLeaderboardEntityCarWidget")
        .Field("widgets", &UIRegionRushLeaderboardEntityCarWidget::_widgets)
        .Field("canvasGroup", &UIRegionRushLeaderboardEntityCarWidget::_canvasGroup);
}

// The car part is itself a list of parts: it forwards to its own widgets just as the entity
// forwards to the car.
void UIRegionRushLeaderboardEntityCarWidget::UpdateData(const RegionRushLeaderboardEntityData& data) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushLeaderboardEntityWidget* part = widget.Get()) {
            part->UpdateData(data);
        }
    }
}

void UIRegionRushLeaderboardEntityCarWidget::UpdateDataAnimated(const RegionRushLeaderboardEntityData& data,
                                                                float duration) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushLeaderboardEntityWidget* part = widget.Get()) {
            part->UpdateDataAnimated(data, duration);
        }
    }
}

void UIRegionRushLeaderboardEntityPositionWidget::Register(platform::ComponentRegistry& registry) {
    registry
        .Register<UIRegionRushLeaderboardEntityPositionWidget>("UIRegionRushLeaderboardEntityPositionWidget")
        .Field("containerRectTransform",
               &UIRegionRushLeaderboardEntityPositionWidget::_containerRectTransform)
        .Field("unitRectTransform", &UIRegionRushLeaderboardEntityPositionWidget::_unitRectTransform);
}

// Turns a level into a height in the lane. The car's own height is taken off the lane, so a car at
// the top level stops inside it. Level 3 of 10 in a lane of 500 with a car of 100 gives 0.3 * 400
// = 120.
float UIRegionRushLeaderboardEntityPositionWidget::LanePosition(int level, int maxLevelInStage,
                                                                float laneHeight, float carHeight) {
    // Keeps the divisor at 1 or more when a stage reports no levels.
    const int max = std::max(1, maxLevelInStage);
    // Levels past the stage's maximum stay at the finish: 12 of 10 counts as 10 of 10.
    const float shown = static_cast<float>(std::min(level, max)) / static_cast<float>(max);
    return shown * (laneHeight - carHeight);
}

glm::vec2 UIRegionRushLeaderboardEntityPositionWidget::Target(
    const RegionRushLeaderboardEntityData& data) const {
    platform::RectTransform* unit = _unitRectTransform.Get();
    // A car made from its own template drives in the lane it is placed in.
    platform::RectTransform* lane = _containerRectTransform
                                        ? _containerRectTransform.Get()
                                        : (unit != nullptr ? unit->ParentRect() : nullptr);
    if (unit == nullptr || lane == nullptr) {
        return glm::vec2(0.0f);
    }
    // Starts from the current position and replaces only y, so the car keeps its sideways place in
    // the lane.
    glm::vec2 position = unit->AnchoredPosition();
    position.y = LanePosition(data.Level, data.MaxLevelInStage, lane->Size().y, unit->Size().y);
    return position;
}

// Checks that the tween is active first, so it can be called before any drive has started or after
// one has ended.
void UIRegionRushLeaderboardEntityPositionWidget::KillMove() {
    if (_move.IsActive()) {
        _move.Kill();
    }
}

// The running drive has to be stopped first, or it would go on moving the car away from the place
// set here.
void UIRegionRushLeaderboardEntityPositionWidget::UpdateData(const RegionRushLeaderboardEntityData& data) {
    KillMove();
    if (platform::RectTransform* unit = _unitRectTransform.Get()) {
        unit->SetAnchoredPosition(Target(data));
    }
}

void UIRegionRushLeaderboardEntityPositionWidget::UpdateDataAnimated(
    const RegionRushLeaderboardEntityData& data, float duration) {
    KillMove();
    platform::RectTransform* unit = _unitRectTransform.Get();
    platform::TweenManager* tweens = Tweens(*this);
    if (unit == nullptr) {
        return;
    }
    // With no tween manager or no time to move, the car jumps to its target, so the final position
    // is the same as after a drive.
    if (tweens == nullptr || duration <= 0.0f) {
        unit->SetAnchoredPosition(Target(data));
        return;
    }
    // A drive that starts during another goes on from where the car is.
    _move = platform::UiTween::AnchorPos(*tweens, *unit, Target(data), duration);
    _move.SetEase(platform::Ease::InOutQuad).SetUpdate(false);
}

// The tween moves the unit's rect transform, so it is not left running once this part is
// destroyed.
void UIRegionRushLeaderboardEntityPositionWidget::OnDestroy() {
    KillMove();
}

void UIRegionRushLeaderboardEntityStageWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushLeaderboardEntityStageWidget>("UIRegionRushLeaderboardEntityStageWidget")
        .Field("stageNumberText", &UIRegionRushLeaderboardEntityStageWidget::_stageNumberText);
}

void UIRegionRushLeaderboardEntityStageWidget::Write(int level) {
    if (platform::Text* text = _stageNumberText.Get()) {
        text->SetText(std::to_string(level));
    }
}

// Also cancels a running count: with _countElapsed negative, Update no longer writes over the
// number set here.
void UIRegionRushLeaderboardEntityStageWidget::UpdateData(const RegionRushLeaderboardEntityData& data) {
    _countElapsed = -1.0f;
    _lastSavedLevel = data.Level;
    Write(data.Level);
}

// Starts counting from the last settled level to the new one. _lastSavedLevel changes only in
// UpdateData and when a count has finished.
void UIRegionRushLeaderboardEntityStageWidget::UpdateDataAnimated(const RegionRushLeaderboardEntityData& data,
                                                                  float duration) {
    _countFrom = _lastSavedLevel;
    _countTo = data.Level;
    _countDuration = duration;
    _countElapsed = 0.0f;
    // Falls back to the instant path, which turns the count off again; Update therefore does not
    // divide by a zero duration.
    if (duration <= 0.0f) {
        UpdateData(data);
    }
}

void UIRegionRushLeaderboardEntityStageWidget::Update() {
    if (_countElapsed < 0.0f) {
        return;
    }
    _countElapsed += FrameTime(*this);
    // Capped at 1, so a long frame cannot count past the target.
    const float t = std::min(1.0f, _countElapsed / _countDuration);
    const float value = static_cast<float>(_countFrom) + static_cast<float>(_countTo - _countFrom) * t;
    // Cuts the fraction off, so while counting up a level shows only once it is reached. From 3 to
    // 5 over 1 s, the value at 0.4 s is 3.8 and shows 3; at 0.5 s it is 4 and shows 4.
    Write(static_cast<int>(std::trunc(value)));
    if (t >= 1.0f) {
        _countElapsed = -1.0f;
        _lastSavedLevel = _countTo;
        // Writes the target itself, so the final number does not depend on float rounding.
        Write(_countTo);
    }
}

void UIRegionRushLeaderboardEntityColorWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushLeaderboardEntityColorWidget>("UIRegionRushLeaderboardEntityColorWidget")
        .Field("images", &UIRegionRushLeaderboardEntityColorWidget::_images);
}

// Tints each listed image with the colour carried in the data; images that are not listed keep
// their own colour.
void UIRegionRushLeaderboardEntityColorWidget::UpdateData(const RegionRushLeaderboardEntityData& data) {
    for (auto& image : _images) {
        if (platform::Image* target = image.Get()) {
            target->SetColor(data.Color);
        }
    }
}

void UIRegionRushLeaderboardEntityFirstPlaceWidget::Register(platform::ComponentRegistry& registry) {
    registry
        .Register<UIRegionRushLeaderboardEntityFirstPlaceWidget>(
            "UIRegionRushLeaderboardEntityFirstPlaceWidget")
        .Field("canvasGroup", &UIRegionRushLeaderboardEntityFirstPlaceWidget::_canvasGroup);
}

void UIRegionRushLeaderboardEntityFirstPlaceWidget::KillFade() {
    if (_fade.IsActive()) {
        _fade.Kill();
    }
}

// Records the state as well as the alpha, because the animated update compares against it to
// decide whether there is anything to do.
void UIRegionRushLeaderboardEntityFirstPlaceWidget::UpdateFirstPlaceNotifierInstant(bool isFirst) {
    KillFade();
    _wasFirstPlace = isFirst;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(isFirst ? 1.0f : 0.0f);
    }
}

void UIRegionRushLeaderboardEntityFirstPlaceWidget::UpdateFirstPlaceNotifierAnimated(bool isFirst,
                                                                                     float duration,
                                                                                     float delay) {
    // Returns before KillFade, so repeating the same state neither restarts nor cuts short a fade
    // already on its way. This matters because the marks of all cars are updated whenever any one
    // rival levels up.
    if (isFirst == _wasFirstPlace) {
        return;
    }
    KillFade();
    // Holds the state being faded to, not the one visible now. If the place is lost while the mark
    // is still waiting or fading in, the comparison sees a change and the fade turns round.
    _wasFirstPlace = isFirst;
    platform::CanvasGroup* group = _canvasGroup.Get();
    platform::TweenManager* tweens = Tweens(*this);
    if (group == nullptr) {
        return;
    }
    if (tweens == nullptr) {
        group->SetAlpha(isFirst ? 1.0f : 0.0f);
        return;
    }
    // Fades from the present alpha, so a mark caught halfway does not jump.
    _fade = platform::UiTween::Fade(*tweens, *group, isFirst ? 1.0f : 0.0f, duration);
    _fade.SetDelay(delay).SetUpdate(false);
}

void UIRegionRushLeaderboardEntityFirstPlaceWidget::OnDestroy() {
    KillFade();
}

void UIRegionRushLeaderboardEntityParticlesWidget::Register(platform::ComponentRegistry& registry) {
    registry
        .Register<UIRegionRushLeaderboardEntityParticlesWidget>(
            "UIRegionRushLeaderboardEntityParticlesWidget")
        .Field("emitters", &UIRegionRushLeaderboardEntityParticlesWidget::_emitters);
}

// Only sets the timer; the emitters' alpha is written in Update. A new drive restarts the swell
// from the beginning.
void UIRegionRushLeaderboardEntityParticlesWidget::UpdateDataAnimated(const RegionRushLeaderboardEntityData&,
                                                                      float duration) {
    _duration = duration;
    _elapsed = 0.0f;
}

void UIRegionRushLeaderboardEntityParticlesWidget::Update() {
    if (_elapsed < 0.0f) {
        return;
    }
    _elapsed += FrameTime(*this);
    // A duration of 0 or less counts as finished at once, which also avoids the division.
    const float t = _duration <= 0.0f ? 1.0f : std::min(1.0f, _elapsed / _duration);
    // Half a sine wave: the emitters swell to full at the middle of the drive and fade by its end.
    // In a 2 s drive, 0.5 s gives t = 0.25 and alpha of about 0.71, and 1 s gives 1. The end is
    // set to exactly 0, since the sine of a rounded pi is not quite 0.
    const float alpha = t >= 1.0f ? 0.0f : std::sin(t * 3.14159265f);
    for (auto& emitter : _emitters) {
        if (platform::CanvasGroup* group = emitter.Get()) {
            group->SetAlpha(alpha);
        }
    }
    // The last alpha of 0 has already been written above, so the emitters stay dark once the timer
    // is off.
    if (t >= 1.0f) {
        _elapsed = -1.0f;
    }
}

void UIRegionRushLeaderboardEntityAnimatorWidget::Register(platform::ComponentRegistry& registry,
                                                           platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushLeaderboardEntityAnimatorWidget>(registry,
                                                               "UIRegionRushLeaderboardEntityAnimatorWidget")
        .Field("body", &UIRegionRushLeaderboardEntityAnimatorWidget::_body)
        .Field("triggerNames", &UIRegionRushLeaderboardEntityAnimatorWidget::_triggerNames)
        .Field("weights", &UIRegionRushLeaderboardEntityAnimatorWidget::_weights)
        .Field("showCountMin", &UIRegionRushLeaderboardEntityAnimatorWidget::_showCountMin)
        .Field("showCountMax", &UIRegionRushLeaderboardEntityAnimatorWidget::_showCountMax)
        .Field("playDuration", &UIRegionRushLeaderboardEntityAnimatorWidget::_playDuration);
}

// Builds the animation list from four parallel template arrays, matched by index. The list is as
// long as triggerNames; extra entries in the other arrays are ignored.
void UIRegionRushLeaderboardEntityAnimatorWidget::Start() {
    _animationsData.clear();
    for (std::size_t i = 0; i < _triggerNames.size(); ++i) {
        RegionRushLeaderboardEntityAnimationData data;
        data.TriggerName = _triggerNames[i];
        data.Weight = i < _weights.size() ? _weights[i] : 1;
        data.ShowCountMin = i < _showCountMin.size() ? _showCountMin[i] : 1;
        // A missing maximum takes the minimum of the same entry, so a minimum of 3 with no maximum
        // plays exactly 3 times.
        data.ShowCountMax = i < _showCountMax.size() ? _showCountMax[i] : data.ShowCountMin;
        _animationsData.push_back(std::move(data));
    }
    if (platform::RectTransform* body = _body.Get()) {
        // ApplyPose offsets from this position rather than from the current one, so the offsets do
        // not add up from frame to frame.
        _restPosition = body->AnchoredPosition();
    }
    if (!_driving && !_idling) {
        StartIdle();
    }
}

// The data itself is not used: being placed at once just means that the car is not driving, so any
// drive ends and idling begins.
void UIRegionRushLeaderboardEntityAnimatorWidget::UpdateData(const RegionRushLeaderboardEntityData&) {
    _driving = false;
    StartIdle();
}

// Driving takes over from idling, whatever play was under way. Only the duration matters here, as
// the position part moves the car along the lane.
void UIRegionRushLeaderboardEntityAnimatorWidget::UpdateDataAnimated(const RegionRushLeaderboardEntityData&,
                                                                     float duration) {
    _idling = false;
    _driving = true;
    // ApplyPose chooses the movement by this name, so the drive borrows the field that the idle
    // animations use.
    _currentTrigger = std::string(WheelsMove);
    _driveDuration = duration;
    _driveElapsed = 0.0f;
}

void UIRegionRushLeaderboardEntityAnimatorWidget::StartIdle() {
    _idling = true;
    PickIdle();
}

// Resets the counters before choosing, so the new entry gets its full number of plays. Nothing
// stops the same entry from being picked twice in a row.
void UIRegionRushLeaderboardEntityAnimatorWidget::PickIdle() {
    _animationCompletedCount = 0;
    _playElapsed = 0.0f;
    if (_animationsData.empty() || _random == nullptr) {
        _currentTrigger.clear();
        // Zero wanted plays makes Update leave the body alone while idling with nothing to play.
        _playsWanted = 0;
        return;
    }
    // The list is known not to be empty here, so the returned index, 0 at the least, is valid.
    const RegionRushLeaderboardEntityAnimationData& picked =
        _animationsData[PickIdleAnimation(_animationsData, *_random)];
    _currentTrigger = picked.TriggerName;
    _playsWanted = DrawShowCount(picked, *_random);
}

// Sets the body's pose for a phase t counted in full waves. At t = 0.25 the wave is 1: bounce
// lifts the body by 6, tilt turns it by 6, honk scales it to 1.06 and the drive shifts it by 2. At
// whole numbers the wave is back to about 0, the rest pose.
void UIRegionRushLeaderboardEntityAnimatorWidget::ApplyPose(float t) {
    platform::RectTransform* body = _body.Get();
    if (body == nullptr) {
        return;
    }
    const float wave = std::sin(t * 6.2831853f);
    glm::vec2 position = _restPosition;
    glm::vec2 scale(1.0f);
    float rotation = 0.0f;
    if (_currentTrigger == "bounce") {
        // The absolute value gives two hops in one wave and keeps the body from sinking below its
        // rest position.
        position.y += 6.0f * std::abs(wave);
    } else if (_currentTrigger == "tilt") {
        rotation = 6.0f * wave;
    } else if (_currentTrigger == "honk") {
        scale = glm::vec2(1.0f + 0.06f * std::abs(wave));
    } else if (_currentTrigger == WheelsMove) {
        position.x += 2.0f * wave;
    }
    // Position, scale and rotation are all written each time, so whatever the previous trigger
    // left behind is cleared. A name not matched above gives the plain rest pose.
    body->SetAnchoredPosition(position);
    body->GetGameObject().GetTransform().SetLocalScale(scale);
    body->GetGameObject().GetTransform().SetLocalRotation(rotation);
}

// Runs either the drive or one idle play per frame, the drive having priority. Both work by
// advancing a timer and passing a phase to ApplyPose.
void UIRegionRushLeaderboardEntityAnimatorWidget::Update() {
    const float dt = FrameTime(*this);
    if (_driving) {
        // The wheels' ramp: a fast shake that eases out as the drive ends.
        _driveElapsed += dt;
        const float t =
            _driveDuration <= 0.0f ? 1.0f : std::clamp(_driveElapsed / _driveDuration, 0.0f, 1.0f);
        // The factor 1 - t brings the phase back to 0 at the end, so the body is at rest when
        // idling starts. In a 2 s drive, 0.5 s gives 0.5 * 4 * 0.75 = 1.5 waves, and 2 s gives 0.
        ApplyPose(_driveElapsed * 4.0f * (1.0f - t));
        if (t >= 1.0f) {
            _driving = false;
            StartIdle();
        }
        // Idling begun in this frame plays its first step in the next one.
        return;
    }
    // A play duration of 0 or less turns idle movement off, which also keeps the division below
    // from meeting a zero.
    if (!_idling || _playsWanted <= 0 || _playDuration <= 0.0f) {
        return;
    }
    _playElapsed += dt;
    // One play is one full wave. The cap at 1 makes the last frame land on the rest pose even when
    // the frame overshoots.
    ApplyPose(std::min(1.0f, _playElapsed / _playDuration));
    if (_playElapsed >= _playDuration) {
        // Time beyond the end of the play is dropped, so the next play starts from the beginning.
        _playElapsed = 0.0f;
        // One play done: the clip's "animation_completed".
        ++_animationCompletedCount;
        // With 2 plays wanted, the count reaches 2 at the end of the second play and a new entry
        // is drawn. Until then the same trigger repeats.
        if (_animationCompletedCount >= _playsWanted) {
            PickIdle();
        }
    }
}

}  // namespace brevok::RegionRush::UI
