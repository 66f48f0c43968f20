// The tutorial popup's pointing hand: for a step that shows it, the hand loops from the step's first
// source through its other sources to the target, with an arrow from each source following it
// (LevelTutorialHandTimeline over the buildings' positions, shown through the draw queue's camera
// each frame).
// Selecting one of the step's sources hides the hand; deselecting shows it again. The template
// gives the hand ("hand") and a fixed set of arrow items ("arrows/arrow0" ...); a step with more
// sources than arrows draws the first ones. Lives with its popup; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "battle/tutorials/LevelTutorialHandTimeline.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Clock;
class ComponentRegistry;
class DrawQueue;
class GameObject;
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {

class Building;
class UILevelTutorialArrowItem;
struct LevelTutorialStepData;

class UILevelTutorialHandWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::DrawQueue& draw, platform::Clock& clock);

    void Activate() {}
    void ActivateStep(const LevelTutorialStepData& step);
    void FinishStep(const LevelTutorialStepData& step);
    void PauseStep();
    void ResumeStep();
    void Finish(bool animated);
    void Hide();

    // The hand runs a sequence now (a step that shows it, not paused).
    [[nodiscard]] bool IsPlaying() const { return _timeline.has_value() && !_paused; }
    [[nodiscard]] bool IsContainerShown() const { return _containerShown; }
    [[nodiscard]] int ArrowsInUse() const { return _arrowsInUse; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayHandTween(const LevelTutorialStepData& step);
    void StopHandTween();
    void ClearArrows();
    void Subscribe(const LevelTutorialStepData& step);
    void Unsubscribe();
    void Apply();

    LevelTutorialHandTimeline::Timings _timings;
    platform::DrawQueue* _draw = nullptr;
    platform::Clock* _clock = nullptr;
    platform::Ref<platform::GameObject> _hand;
    std::vector<platform::Ref<UILevelTutorialArrowItem>> _arrows;
    std::optional<LevelTutorialHandTimeline> _timeline;
    double _startTime = 0.0;
    bool _paused = false;
    bool _containerShown = false;
    int _arrowsInUse = 0;
    std::vector<std::pair<Building*, platform::SubscriptionId>> _sourceSubscriptions;
};

}  // namespace brevok::Gameplays
