// The level tutorial's popup ("UILevelTutorialPopup"): its teacher ("teacher") says the step's text
// and its hand ("hand") shows the step's move over the battle map. It covers the screen but takes
// no presses except the teacher's skip button, so the battle stays playable beneath it. Spawned
// once with injection by the tutorial system and kept; main thread only.
#pragma once

#include "battle/tutorials/ILevelTutorialPopup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Popup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {

class UILevelTutorialHandWidget;
class UILevelTutorialTeacherWidget;

class UILevelTutorialPopup final : public platform::Component, public ILevelTutorialPopup {
public:
    static constexpr const char* POPUP_NAME = ILevelTutorialPopupSpawner::POPUP_NAME;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Activate() override;
    void ActivateStep(const LevelTutorialStepData& step) override;
    void FinishStep(const LevelTutorialStepData& step, bool hideTeacher) override;
    void PauseStep() override;
    void ResumeStep() override;
    void Finish(bool animated) override;

    [[nodiscard]] UILevelTutorialTeacherWidget* Teacher() const { return _teacherWidget.Get(); }
    [[nodiscard]] UILevelTutorialHandWidget* Hand() const { return _handWidget.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindParts();

    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UILevelTutorialTeacherWidget> _teacherWidget;
    platform::Ref<UILevelTutorialHandWidget> _handWidget;
};

// Registers the popup and its widgets as template components.
void RegisterLevelTutorialComponents(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Gameplays
