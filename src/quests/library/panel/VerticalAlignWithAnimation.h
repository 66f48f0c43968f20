// Lays the children of a list's parent out top to bottom: the parent's height becomes
// paddingTop + (h + spacing) x count - spacing, h being the first child's height, and each child
// is centred at (its width / 2, -y), y starting at paddingTop + h / 2 and growing by each child's
// height + spacing. Without force the children slide to their places over animationDuration
// seconds of scaled time (linear; 0 places them at once); a new layout stops the slides running.
// Children are expected to hang from the parent's top-left corner. Template fields:
// "contentContainer" (the list's parent), "paddingTop", "spacing", "animationDuration".
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Clock;
class ComponentRegistry;
class GameObject;
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

class VerticalAlignWithAnimation final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::Clock& clock);

    // Makes element the child at index of the list's parent, then lays every child out.
    void MoveElement(platform::GameObject& element, int index, bool force);
    // Lays every child out.
    void Align(bool force);

    [[nodiscard]] platform::GameObject* ContentContainer() const;
    [[nodiscard]] bool IsAnimating() const { return !_animatePositionRoutines.empty(); }

protected:
    void Update() override;

private:
    struct Slide {
        platform::Ref<platform::RectTransform> element;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        float elapsed = 0.0f;
        bool started = false;
    };

    platform::Ref<platform::GameObject> _contentContainer;
    float _paddingTop = 0.0f;
    float _spacing = 0.0f;
    float _animationDuration = 0.3f;
    platform::Clock* _clock = nullptr;
    std::vector<Slide> _animatePositionRoutines;
};

}  // namespace Dravik::Quests
