// The library's plain tutorial button: from its start until it is destroyed it highlights itself
// on every request whose id equals its own (letter case respected; the parameter is not looked at)
// and fades on the matching fade request. Main thread only.
#pragma once

#include "menu/tutorials/view/UIBaseTutorialButton.h"
// Complete, so that containers can inject the button wherever it is placed.
#include "menu/tutorials/view/UITutorialHighlightSystem.h"
#include "menu/tutorials/view/UITutorialStepSystem.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"

namespace Dravik::Tutorials {

class UIDefaultTutorialButton final : public UIBaseTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(UITutorialStepSystem* uiTutorialStepSystem, UITutorialHighlightSystem* highlightSystem);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    UITutorialStepSystem* _uiTutorialStepSystem = nullptr;
    UITutorialHighlightSystem* _highlightSystem = nullptr;
    platform::SubscriptionId _highlightSubscription = 0;
    platform::SubscriptionId _fadeSubscription = 0;
};

}  // namespace Dravik::Tutorials
