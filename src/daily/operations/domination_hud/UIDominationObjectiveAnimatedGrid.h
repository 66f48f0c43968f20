// Lays the domination rows out in a column under _content, in sibling order from the top, each row
// sized by its layout element (preferred, else minimum) or its rectangle, with _spacing between rows,
// _padding inside and _childAlignment (0 upper-left ... 8 lower-right, row by row) for the slack.
// Animated, every row moves to its place at once over _moveDuration with _moveEase (scaled time);
// a new layout, Clear or the grid's destruction stops a running move where it stands. Template
// fields: _content, _spacing, _padding ([left, right, top, bottom]), _moveDuration, _moveEase (an
// ease's name), _childAlignment. Main thread only.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace platform {
class ComponentRegistry;
class RectTransform;
}  // namespace platform

namespace brevok::App::DailyOperations::UI {

class UIDominationObjectiveAnimatedGrid final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Places every row at once.
    void ApplyInstant() { ApplyOrder(false); }
    // Moves every row to its place together.
    void ApplyAnimated() { ApplyOrder(true); }
    void ApplyOrder(bool animated);
    // Stops the running move where it stands.
    void Clear();

    // Where ApplyOrder puts child index of the content now.
    [[nodiscard]] glm::vec2 TargetPosition(int index) const;
    [[nodiscard]] bool IsMoving() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Placement {
        platform::RectTransform* Item = nullptr;
        glm::vec2 Target{0.0f};
    };
    // Fills placements with every child of the content and its target.
    void ComputePlacements(std::vector<Placement>& placements) const;

    platform::Ref<platform::RectTransform> _content;
    float _spacing = 3.0f;
    // Left, right, top, bottom.
    std::vector<float> _padding{0.0f, 0.0f, 0.0f, 0.0f};
    float _moveDuration = 0.2f;
    std::string _moveEaseName = "OutCubic";
    platform::Ease _moveEase = platform::Ease::OutCubic;
    int _childAlignment = 0;
    platform::Sequence _reorderTween;
    // Reused for every layout so a warmed-up grid allocates no list.
    mutable std::vector<Placement> _placements;
};

}  // namespace brevok::App::DailyOperations::UI
