// A development button on the main menu for runs that no hand plays (headless or scripted): by its
// "action" field a press starts the tutorial its "tutorialId" names ("start"), or completes
// ("complete", writing the finished flag) or cancels ("cancel") the running one, as the
// "Tutorials" page does. Without the TutorialsDevButtons marker bound the button's object switches
// itself off. Parts: a Button on the same object.
#pragma once

#include <string>

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace Dravik::Tutorials {

class TutorialSystem;

// Bound only in development runs that no hand can play.
class TutorialsDevButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class UITutorialsDevButton final : public platform::Component {
public:
    static constexpr const char* StartAction = "start";
    static constexpr const char* CompleteAction = "complete";
    static constexpr const char* CancelAction = "cancel";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(TutorialSystem& tutorials, TutorialsDevButtons* enabled);

    // What a press does, also without a Button; an unknown tutorial id is logged.
    void Press();

protected:
    void OnDestroy() override;

private:
    std::string _action = StartAction;
    std::string _tutorialId;
    TutorialSystem* _tutorialSystem = nullptr;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace Dravik::Tutorials
