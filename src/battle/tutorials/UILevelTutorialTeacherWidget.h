// The tutorial popup's teacher: a character on a speech panel who says each step's text. The text
// changes when the teacher's animation reaches its "ready_to_change_text" event and then types
// itself out; "finish" stops the animation. The skip button shows the whole text at once and
// speeds the animation up tenfold. The template gives "container" (a View), "container/text" and
// "container/skip", and under "slots" the places the panel may take, in the order they are
// preferred: a step's panel takes the first place that covers none of the buildings the step names
// (the one that covers fewest when each covers some), and moves while it shows only when its place
// comes to cover one and another is clear. The animation is the animator asset
// "ui/battle/teacher_animator" with its state "Idle". Lives with its popup; main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/levels/LevelTutorialData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class Assets;
class Button;
class Clock;
class ComponentRegistry;
class DrawQueue;
class FrameLoop;
class RectTransform;
struct Rect;
class Text;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {

class UILevelTutorialTeacherWidget final : public platform::Component {
public:
    struct AnimationsKeys {
        static constexpr const char* IDLE = "Idle";
        static constexpr const char* READY_TO_CHANGE_TEXT = "ready_to_change_text";
        static constexpr const char* FINISH = "finish";
    };
    static constexpr const char* AnimatorKey = "ui/battle/teacher_animator";
    // Characters the typewriter shows per second.
    static constexpr float CharactersPerSecond = 45.0f;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    ~UILevelTutorialTeacherWidget() override;

    // A building as the screen shows it: its disc with the counter under it, in screen pixels.
    struct ScreenDisc {
        glm::vec2 Center{0.0f, 0.0f};
        float Radius = 0.0f;
    };

    void Construct(platform::Assets& assets, platform::FrameLoop& loop, platform::Clock& clock,
                   platform::DrawQueue& draw);

    void Activate();
    void ActivateStep(const LevelTutorialStepData& step);
    void FinishStep(const LevelTutorialStepData& step, bool hideTeacher);
    void Finish(bool animated);
    void Hide();
    void OnSkipButtonClicked();
    void OnTeacherAnimationEventHandled(const std::string& name);

    // The text typed so far and the whole text of the step.
    [[nodiscard]] std::string ShownText() const;
    [[nodiscard]] const std::string& FullText() const { return _fullText; }
    [[nodiscard]] bool IsAnimatorEnabled() const;
    [[nodiscard]] float AnimatorSpeed() const;
    // The index of the panel's place now (0 before any step; also without places).
    [[nodiscard]] int SlotIndex() const { return _slotIndex; }

    // Where the panel goes among places (screen rectangles in order of preference): the first that
    // covers no disc, else the one covering fewest. current is the place held now (-1 for none):
    // it is kept while it covers nothing, and also when no other place covers less. -1 when there
    // are no places.
    [[nodiscard]] static int ChooseSlot(std::span<const platform::Rect> slots,
                                        std::span<const ScreenDisc> discs, int current);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeTextToCurrent();
    void StopTypewriter();
    void ShowTyped();
    void SetAnimatorEnabled(bool enabled);
    // Moves the panel to the place ChooseSlot gives for the current step's buildings; with
    // keepWhileClear, a place that covers nothing is kept.
    void PlaceContainer(bool keepWhileClear);

    platform::Clock* _clock = nullptr;
    platform::DrawQueue* _draw = nullptr;
    std::vector<platform::Ref<platform::RectTransform>> _slots;
    int _slotIndex = 0;
    // A step's panel is shown and follows its buildings (they live while the step does).
    bool _isPlacing = false;
    platform::Ref<platform::View> _uiContainer;
    platform::Ref<platform::Text> _descriptionText;
    platform::Ref<platform::Button> _skipButton;
    platform::Ref<platform::GameObject> _figure;
    std::unique_ptr<platform::Animator> _teacherAnimator;
    LevelTutorialStepData _currentStepData;
    std::string _fullText;
    float _typed = 0.0f;
    bool _typing = false;
    platform::SubscriptionId _skipClicked = 0;
    platform::SubscriptionId _animationEvent = 0;
};

}  // namespace brevok::Gameplays
