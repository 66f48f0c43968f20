/*
 * Computes the looping animation of the tutorial hand and its arrows purely from a time, so
 * moments can be asked for in any order. A loop fades the hand in at the first source, moves it
 * through the other sources to the target, fades it out there and pauses. HandAt and ArrowAt
 * derive the same move index and eased progress, which keeps the arrows in time with the hand.
 */
#include "battle/tutorials/LevelTutorialHandTimeline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace brevok::Gameplays {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float EaseInOutSine(float t) {
    return -(std::cos(3.14159265f * t) - 1.0f) * 0.5f;
}

}  // namespace

LevelTutorialHandTimeline::LevelTutorialHandTimeline(std::span<const glm::vec2> sources, glm::vec2 target,
                                                     Timings timings)
    : _sources(sources.begin(), sources.end()), _timings(timings) {
    // The first source is the start, not a waypoint: sources A, B, C and target T give waypoints
    // B, C, T. Without sources the target stands in as the start, so both lists always have an
    // entry.
    for (std::size_t i = 1; i < _sources.size(); ++i) {
        _waypoints.push_back(_sources[i]);
    }
    _waypoints.push_back(target);
    if (_sources.empty()) {
        _sources.push_back(target);
    }
    // Fade and move are divisors below, and their floor also keeps the loop length given to fmod
    // above zero.
    _timings.FadeDuration = std::max(_timings.FadeDuration, 1e-3f);
    _timings.MoveDuration = std::max(_timings.MoveDuration, 1e-3f);
    _timings.LoopsInterval = std::max(_timings.LoopsInterval, 0.0f);
}

float LevelTutorialHandTimeline::LoopDuration() const {
    return _timings.FadeDuration * 2.0f + _timings.MoveDuration * static_cast<float>(_waypoints.size()) +
           _timings.LoopsInterval;
}

float LevelTutorialHandTimeline::InLoop(float time) const {
    const float loop = LoopDuration();
    return time <= 0.0f ? 0.0f : std::fmod(time, loop);
}

// Index -1 is the start, so move i runs from Waypoint(i - 1) to Waypoint(i).
glm::vec2 LevelTutorialHandTimeline::Waypoint(int index) const {
    return index < 0 ? _sources.front() : _waypoints[static_cast<std::size_t>(index)];
}

LevelTutorialHandTimeline::Frame LevelTutorialHandTimeline::HandAt(float time) const {
    const float t = InLoop(time);
    const float fade = _timings.FadeDuration;
    const float move = _timings.MoveDuration;
    const float movesEnd = fade + move * static_cast<float>(_waypoints.size());
    Frame frame;
    if (t < fade) {
        const float k = Clamp01(t / fade);
        frame.HandPosition = _sources.front();
        frame.HandScale = _timings.FadeScale + (1.0f - _timings.FadeScale) * k;
        frame.HandAlpha = k;
        return frame;
    }
    if (t < movesEnd) {
        // With fade 0.3 and move 1, t = 1.8 is half way through move 1. The min covers rounding
        // that would push a t just short of movesEnd one move too far.
        const int index = std::min(static_cast<int>((t - fade) / move), WaypointsCount() - 1);
        const float k = EaseInOutSine(Clamp01((t - fade - move * static_cast<float>(index)) / move));
        frame.HandPosition = Waypoint(index - 1) + (Waypoint(index) - Waypoint(index - 1)) * k;
        frame.HandScale = 1.0f;
        frame.HandAlpha = 1.0f;
        return frame;
    }
    // The clamp holds k at 1 through the pause, so the hand stays at the target with alpha 0 until
    // the loop restarts.
    const float k = Clamp01((t - movesEnd) / fade);
    frame.HandPosition = _waypoints.back();
    frame.HandScale = 1.0f + (_timings.FadeScale - 1.0f) * k;
    frame.HandAlpha = 1.0f - k;
    return frame;
}

LevelTutorialHandTimeline::Arrow LevelTutorialHandTimeline::ArrowAt(int sourceIndex, float time) const {
    Arrow arrow;
    if (sourceIndex < 0 || sourceIndex >= static_cast<int>(_sources.size())) {
        return arrow;
    }
    const float t = InLoop(time);
    const float fade = _timings.FadeDuration;
    const float move = _timings.MoveDuration;
    // The hand stands on source i as move i begins, so that source's arrow appears then and grows
    // from length 0.
    const float start = fade + move * static_cast<float>(sourceIndex);
    const float movesEnd = fade + move * static_cast<float>(_waypoints.size());
    if (t < start || t >= movesEnd) {
        return arrow;
    }
    // The arrow of source i follows the hand over waypoints i .. n-1.
    const int index = std::min(static_cast<int>((t - fade) / move), WaypointsCount() - 1);
    const float k = EaseInOutSine(Clamp01((t - fade - move * static_cast<float>(index)) / move));
    const glm::vec2 origin = _sources[static_cast<std::size_t>(sourceIndex)];
    const glm::vec2 to = Waypoint(index);
    const float toLength = glm::distance(origin, to);
    const float toAngle = ArrowRotation(origin, to);
    arrow.Visible = true;
    arrow.Origin = origin;
    if (index == sourceIndex) {
        arrow.Length = toLength * k;
        arrow.RotationDegrees = toAngle;
        return arrow;
    }
    const glm::vec2 from = Waypoint(index - 1);
    const float fromAngle = ArrowRotation(origin, from);
    float turn = toAngle - fromAngle;
    // Turns the short way: from 170 to -170 degrees the raw -340 becomes 20, ending at 190.
    turn = turn > 180.0f ? turn - 360.0f : (turn < -180.0f ? turn + 360.0f : turn);
    // Length and angle blend separately, so the tip swings round the origin and meets the hand at
    // the waypoints.
    arrow.Length = glm::distance(origin, from) + (toLength - glm::distance(origin, from)) * k;
    arrow.RotationDegrees = fromAngle + turn * k;
    return arrow;
}

float LevelTutorialHandTimeline::ArrowRotation(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 offset = to - from;
    const float squared = glm::dot(offset, offset);
    if (squared < 1e-30f) {
        return 0.0f;
    }
    // The clamp matters because rounding can take the ratio just past 1, where acos gives NaN.
    // acos covers only 0 to 180, so the sign comes from y: offset (0, -2) gives -90.
    const float cosine = std::clamp(offset.x / std::sqrt(squared), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    return offset.y < 0.0f ? -angle : angle;
}

}  // namespace brevok::Gameplays
