/*
 * Keeps a short list of aging positions and turns it into a stroke, with width and color
 * interpolated by each point's age. AddPoint feeds the list, Update thins it by age, and Submit
 * rebuilds the stroke buffer from what is left.
 */
#include "platform/render/Trail.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/render/DrawQueue.h"

namespace platform {

Trail::Trail(TrailSettings settings) : _settings(settings) {
    // A stroke needs two points, so a smaller cap would never draw.
    _settings.maxPoints = std::max(_settings.maxPoints, 2);
    _points.reserve(static_cast<std::size_t>(_settings.maxPoints));
    _stroke.reserve(static_cast<std::size_t>(_settings.maxPoints));
}

void Trail::AddPoint(glm::vec2 position) {
    // The newest point follows the head until the head has moved far enough
    // from the one before it, so the trail never lags behind the object.
    const std::size_t count = _points.size();
    // The test compares the two stored points, not the new position. With minDistance 0.05 and
    // points at 0 and 0.02, a move to 0.06 replaces 0.02; the next call then sees 0.06 and
    // appends.
    if (count >= 2 &&
        glm::length(_points[count - 1].position - _points[count - 2].position) < _settings.minDistance) {
        _points.back() = Point{position, 0.0f};
        return;
    }
    if (static_cast<int>(_points.size()) >= _settings.maxPoints) {
        _points.erase(_points.begin());
    }
    _points.push_back(Point{position, 0.0f});
}

void Trail::Update(float dt) {
    for (Point& point : _points) {
        point.age += std::max(dt, 0.0f);
    }
    std::erase_if(_points, [this](const Point& point) { return point.age > _settings.lifetime; });
}

void Trail::Submit(DrawQueue& queue, const DrawStyle& style) {
    if (_points.size() < 2) {
        return;
    }
    _stroke.clear();
    // The floor avoids 0/0 when the lifetime is zero and a fresh point has age 0.
    const float lifetime = std::max(_settings.lifetime, 1e-6f);
    for (const Point& point : _points) {
        const float t = std::clamp(point.age / lifetime, 0.0f, 1.0f);
        _stroke.push_back(StrokePoint{point.position,
                                      _settings.startWidth + (_settings.endWidth - _settings.startWidth) * t,
                                      Color::Lerp(_settings.startColor, _settings.endColor, t)});
    }
    queue.DrawStroke(_stroke, style);
}

}  // namespace platform
