// The game's tutorial button. It is live while injected and enabled, whichever comes last: then it
// listens to highlight and fade requests and to tutorial ends, and highlights itself at once when
// the running step already lists it (a control shown in the middle of a step). Matching can ignore
// letter case of the id or parameter, or the parameter altogether; the click blocker still treats
// it as the step's element only on an exact match. Disabling it removes its highlight and clears
// its parameter. Kinds whose parameter follows live data (a quest, a trophy reward, an inventory
// skin, a core upgrade, a bonus card) derive from it and call SetParameter. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/view/UIBaseTutorialButton.h"
// Complete, so that containers can inject the button wherever it is placed.
#include "menu/tutorials/view/UITutorialHighlightSystem.h"
#include "menu/tutorials/view/UITutorialStepSystem.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"

namespace Dravik::Tutorials {

class UIAppTutorialButton : public UIBaseTutorialButton {
public:
    using AnimationIds = const std::vector<ETutorialAnimationId>*;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    // The fields every kind shares: id, highlight data and the three ignore flags.
    template <class T>
    static void RegisterAppFields(platform::ComponentRegistration<T>& type) {
        RegisterBaseFields(type);
        type.Field("ignoreCaseForId", &UIAppTutorialButton::_ignoreCaseForId)
            .Field("ignoreParameter", &UIAppTutorialButton::_ignoreParameter)
            .Field("ignoreCaseForParameter", &UIAppTutorialButton::_ignoreCaseForParameter);
    }

    // A container without the tutorial library leaves the button inert (never live).
    void Construct(TutorialSystem* tutorialSystem, UITutorialStepSystem* uiTutorialStepSystem,
                   UITutorialHighlightSystem* highlightSystem);

    [[nodiscard]] bool IsHighlighted() const { return _isHighlighted; }
    [[nodiscard]] bool IsActivated() const { return _isEnabled && _isInjected; }

    // For code that places a button on a control it builds.
    void SetIgnoreParameter(bool ignore) { _ignoreParameter = ignore; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnInjectedEnable();
    virtual void Subscribe();
    virtual void Unsubscribe();

    // Highlights when a tutorial runs and its shown step lists this button exactly.
    void HighlightElementIfNeeded();
    void HighlightElement(std::string_view id, ParameterView parameter, AnimationIds animationIds);
    void FadeElement(std::string_view id, ParameterView parameter);
    // Removes this button's highlight when it is shown.
    void FadeElement();
    [[nodiscard]] bool IsFit(std::string_view id, ParameterView parameter) const;
    // Ordinal, or ignoring letter case; none equals none.
    [[nodiscard]] static bool IsSameString(ParameterView first, ParameterView second, bool ignoreCase);
    // Sets the parameter the steps match (none clears it).
    void SetParameter(ParameterView parameter) { SetParameterValue(parameter); }

    TutorialSystem* _tutorialSystem = nullptr;
    UITutorialStepSystem* _uiTutorialStepSystem = nullptr;
    UITutorialHighlightSystem* _highlightSystem = nullptr;
    bool _ignoreCaseForId = false;
    bool _ignoreParameter = false;
    bool _ignoreCaseForParameter = false;

private:
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _isHighlighted = false;
    platform::SubscriptionId _finishedSubscription = 0;
    platform::SubscriptionId _highlightSubscription = 0;
    platform::SubscriptionId _fadeSubscription = 0;
};

}  // namespace Dravik::Tutorials
