/*
 * Keeps a list of arrows that LateTick carries through one frame: Aim places them, StepFade
 * changes their alpha, finished ones are erased and the rest are drawn. Arrows enter through
 * CreateArrow and leave by a fade out begun in HideArrow or RemoveAim, except in Dispose, which
 * clears the list at once. _priorTarget is shared by the whole list, so a point given to SetAim
 * steers fading arrows as well as live ones.
 */
#include "battle/input/TargetArrow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/core/Clock.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"

namespace brevok::Gameplays {

namespace {

constexpr float RadToDeg = 57.29578f;
// Over the buildings, under the interface.
constexpr int ArrowOrder = 1000;

// The normalised blend of two turns about the view axis, as unit quaternions (the shorter way).
float BlendRotation(float fromDegrees, float toDegrees, float t) {
    const float a = fromDegrees / RadToDeg * 0.5f;
    const float b = toDegrees / RadToDeg * 0.5f;
    float bw = std::cos(b);
    float bz = std::sin(b);
    const float aw = std::cos(a);
    const float az = std::sin(a);
    // A quaternion and its negative mean the same turn, so the nearer of the two is blended. From
    // 170 to -170 degrees the half angles are 85 and -85, the dot product is negative, b is
    // flipped, and t = 0.5 gives 180 rather than 0.
    if (aw * bw + az * bz < 0.0f) {
        bw = -bw;
        bz = -bz;
    }
    const float w = aw + (bw - aw) * t;
    const float z = az + (bz - az) * t;
    return 2.0f * std::atan2(z, w) * RadToDeg;
}

}  // namespace

TargetArrowInfo::TargetArrowInfo(Building& source, glm::vec2 start, float scale, float speed)
    : _source(&source), _start(start), _end(start), _position(start), _scale(scale), _speed(speed) {
    SetupDirection(start, true, 0.0f);
}

void TargetArrowInfo::SetupDirection(glm::vec2 target, bool fast, float deltaTime) {
    _end = target;
    const float angle = std::atan2(target.y - _start.y, target.x - _start.x) * RadToDeg;
    const glm::vec2 middle = (_start + target) * 0.5f;
    const float length = glm::distance(_start, target);
    // The width is twice the length, and Draw halves it again. From (0, 0) to (3, 4): middle (1.5,
    // 2), length 5, width 10, angle about 53 degrees.
    const glm::vec2 wanted{2.0f * length, _scale * SIZE};
    if (fast) {
        _position = middle;
        _rotation = angle;
        _size = wanted;
        return;
    }
    // At scale 1, speed 15 and a frame of 1/60 s a step covers 0.25 of what is left. The clamp
    // keeps a long frame from overshooting.
    const float t = std::clamp(_scale * _speed * deltaTime, 0.0f, 1.0f);
    _position += (middle - _position) * t;
    _size += (wanted - _size) * t;
    const glm::vec2 offset = _end - _start;
    // With the target on the start there is no direction and atan2 would yield 0, so the old
    // rotation stays.
    if (glm::dot(offset, offset) >= 1e-10f) {
        _rotation = BlendRotation(_rotation, angle, t);
    }
}

void TargetArrowInfo::RemoveAim(float delay) {
    _fadeFrom = _alpha;
    _fadeTo = 0.0f;
    _fadeElapsed = 0.0f;
    // IsFading tells a fade out by this duration being above 0, so a delay of 0 must still leave a
    // small one; that also keeps the division in StepFade defined.
    _fadeDuration = std::max(delay, 1e-4f);
}

bool TargetArrowInfo::StepFade(float deltaTime) {
    _fadeElapsed += deltaTime;
    const float duration = IsFading() ? _fadeDuration : _fadeInDuration;
    const float t = std::clamp(_fadeElapsed / duration, 0.0f, 1.0f);
    _alpha = _fadeFrom + (_fadeTo - _fadeFrom) * t;
    return IsFading() && t >= 1.0f;
}

TargetArrow::TargetArrow(GameplayStateController& gameplayStateController, platform::DrawQueue& draw,
                         platform::InputSystem& input, platform::Clock& clock, ISkinsManager* skins)
    : _gameplayStateController(gameplayStateController),
      _draw(draw),
      _input(input),
      _clock(clock),
      _skins(skins) {}

void TargetArrow::Initialize() {
    _arrowInfos.reserve(16);
    _gameStopped = _gameplayStateController.GameStopped.Subscribe([this](StopType) { RemoveAim(); });
}

void TargetArrow::Dispose() {
    _gameplayStateController.GameStopped.Unsubscribe(_gameStopped);
    _gameStopped = 0;
    _arrowInfos.clear();
}

void TargetArrow::CreateArrow(Building& source) {
    _scale = source.LossyScale();
    _arrowInfos.emplace_back(source, source.Position2D(), _scale, _speed);
}

void TargetArrow::HideArrow(const Building& source) {
    for (TargetArrowInfo& arrow : _arrowInfos) {
        // A source picked again during a fade can have two arrows; the fading one is passed over,
        // so its fade does not start afresh.
        if (arrow.Source() == &source && !arrow.IsFading()) {
            arrow.RemoveAim(DESTROY_DELAY);
            return;
        }
    }
}

void TargetArrow::RemoveAim() {
    for (TargetArrowInfo& arrow : _arrowInfos) {
        if (!arrow.IsFading()) {
            arrow.RemoveAim(DESTROY_DELAY);
        }
    }
}

void TargetArrow::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    RemoveAim();
}

void TargetArrow::LateTick() {
    if (_arrowInfos.empty()) {
        return;
    }
    const float deltaTime = _clock.DeltaTime();
    if (_enabled) {
        Aim(deltaTime);
    }
    bool anyEnded = false;
    for (TargetArrowInfo& arrow : _arrowInfos) {
        // StepFade stands first in the expression so that it runs for every arrow, even after one
        // has ended.
        anyEnded = arrow.StepFade(deltaTime) || anyEnded;
    }
    if (anyEnded) {
        std::erase_if(_arrowInfos,
                      [](const TargetArrowInfo& arrow) { return arrow.IsFading() && arrow.Alpha() <= 0.0f; });
        // The chosen point goes with the first finished fade: live arrows follow the finger again
        // and those still fading keep their last aim.
        _priorTarget.reset();
    }
    if (!_enabled) {
        return;
    }
    for (const TargetArrowInfo& arrow : _arrowInfos) {
        Draw(arrow);
    }
}

void TargetArrow::Aim(float deltaTime) {
    const auto fingers = _input.Fingers();
    for (TargetArrowInfo& arrow : _arrowInfos) {
        // An arrow already fading keeps its last aim unless the release named a target.
        if (_priorTarget) {
            arrow.SetupDirection(*_priorTarget, false, deltaTime);
        } else if (!fingers.empty() && !arrow.IsFading()) {
            arrow.SetupDirection(_draw.MainCamera().ScreenToWorld(fingers.front().screenPosition), true,
                                 deltaTime);
        }
    }
}

void TargetArrow::Draw(const TargetArrowInfo& arrow) const {
    const float length = arrow.Size().x * 0.5f;
    if (length <= 1e-3f || arrow.Alpha() <= 0.0f) {
        return;
    }
    platform::Color color = platform::Colors::White;
    if (_skins != nullptr && arrow.Source() != nullptr) {
        color = _skins->GetColorDataByPlayer(arrow.Source()->Owner()).ColorPalette.Base.Color;
    }
    // The sprite's height includes its transparent margin; the arrow itself is a slim part of it.
    const float height = arrow.Size().y;
    const float radians = arrow.RotationDegrees() / RadToDeg;
    const glm::vec2 direction{std::cos(radians), std::sin(radians)};
    const glm::vec2 tail = arrow.Position() - direction * (length * 0.5f);
    const glm::vec2 tip = arrow.Position() + direction * (length * 0.5f);
    // At scale 1 the height is 5.12, so the head is about 0.46 long, or 45% of the length for
    // arrows shorter than about 1.02.
    const float headLength = std::min(length * 0.45f, height * 0.09f);
    const glm::vec2 headBase = tip - direction * headLength;
    const float shaft = height * 0.035f;
    const float head = height * 0.11f;
    const platform::Color fill = color.Faded(arrow.Alpha());
    // The two middle points lie almost on the same spot, which makes the thickness jump from shaft
    // to head; the 0 at the tip ends it in a point.
    const std::array<platform::StrokePoint, 4> points{{
        {tail, shaft * 0.6f, fill},
        {headBase, shaft, fill},
        {headBase + direction * 1e-3f, head, fill},
        {tip, 0.0f, fill},
    }};
    platform::DrawStyle style;
    style.order = ArrowOrder;
    _draw.DrawStroke(points, style);
}

}  // namespace brevok::Gameplays
