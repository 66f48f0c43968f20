// The level tutorial's popup as the tutorial system drives it (UILevelTutorialPopup in the game),
// and the seam that spawns it: the game's popup spawner, bound where the menu's popups are known.
#pragma once

#include <memory>

namespace brevok::Gameplays {

struct LevelTutorialStepData;

class ILevelTutorialPopup {
public:
    virtual ~ILevelTutorialPopup() = default;
    // Shows the popup; the teacher starts silent.
    virtual void Activate() = 0;
    // The step's teacher and hand; the step must outlive the next ActivateStep or Finish.
    virtual void ActivateStep(const LevelTutorialStepData& step) = 0;
    // The hand hides; the teacher too when hideTeacher.
    virtual void FinishStep(const LevelTutorialStepData& step, bool hideTeacher) = 0;
    // The hand hides while the step's first source is selected, and starts over after.
    virtual void PauseStep() = 0;
    virtual void ResumeStep() = 0;
    // Ends the tutorial's showing and hides the popup.
    virtual void Finish(bool animated) = 0;
};

class ILevelTutorialPopupSpawner {
public:
    // The popup's name in the popup registry.
    static constexpr const char* POPUP_NAME = "UILevelTutorialPopup";

    virtual ~ILevelTutorialPopupSpawner() = default;
    // A new popup, not shown, made with injection; life expires when it is destroyed. Null when it
    // cannot be made (logged by the spawner).
    virtual ILevelTutorialPopup* SpawnPopup(std::weak_ptr<const void>& life) = 0;
};

}  // namespace brevok::Gameplays
