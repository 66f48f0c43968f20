// A trail behind a moving point: recent positions drawn as one stroke that
// tapers and fades with age.
//
// The owner feeds the head position and calls Update once per frame, then
// Submit to draw. Points live for lifetime seconds; at most maxPoints are kept
// (the oldest go first), reserved at construction so frames do not allocate.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/DrawCommand.h"

namespace platform {

class DrawQueue;

struct TrailSettings {
    float lifetime = 0.5f;
    float startWidth = 0.2f;  // at the head
    float endWidth = 0.0f;    // at the tail
    Color startColor = Colors::White;
    Color endColor = Colors::Clear;
    // The head moves at least this far before a new point is kept.
    float minDistance = 0.05f;
    int maxPoints = 64;
};

class Trail {
public:
    explicit Trail(TrailSettings settings);

    // Moves the head to position, keeping a new point once it is minDistance from the last.
    void AddPoint(glm::vec2 position);
    // Ages the points by dt seconds and drops those past the lifetime.
    void Update(float dt);
    void Clear() { _points.clear(); }
    // Draws the trail (fewer than two points draw nothing); style.color tints it.
    void Submit(DrawQueue& queue, const DrawStyle& style);

    [[nodiscard]] int PointCount() const { return static_cast<int>(_points.size()); }
    [[nodiscard]] const TrailSettings& Settings() const { return _settings; }

private:
    struct Point {
        glm::vec2 position;
        float age;
    };

    TrailSettings _settings;
    std::vector<Point> _points;  // oldest first
    std::vector<StrokePoint> _stroke;
};

}  // namespace platform
