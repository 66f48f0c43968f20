// The tutorial popup's teacher: a character on a speech panel who says each step's text. The text
// changes when the teacher's animation reaches its "ready_to_change_text" event and then types
// itself out; "finish" stops the animation. The skip button shows the whole text at once and
// speeds the animation up tenfold. The template gives "container" (a View), "container/text" and
// "container/skip"; the animation is the animator asset "ui/battle/teacher_animator" with its
// state "Idle". Lives with its popup; main thread only.
#pragma once

#include <memory>
#include <string>

#include "battle/tutorials/LevelTutorialData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class Assets;
class Button;
class Clock;
class ComponentRegistry;
class FrameLoop;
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

    void Construct(platform::Assets& assets, platform::FrameLoop& loop, platform::Clock& clock);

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

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeTextToCurrent();
    void StopTypewriter();
    void ShowTyped();
    void SetAnimatorEnabled(bool enabled);

    platform::Clock* _clock = nullptr;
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
