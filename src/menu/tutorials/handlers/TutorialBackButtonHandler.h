// Holds the hardware back button from the start of any tutorial to its end (completed or
// cancelled): one strong disable per start, one strong enable per finish. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialSystem;
}
namespace brevok::Menu {
class BackButtonWrapper;
}

namespace brevok::App::Tutorials {

class TutorialBackButtonHandler final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Menu::BackButtonWrapper&, Dravik::Tutorials::TutorialSystem&>;
    TutorialBackButtonHandler(Menu::BackButtonWrapper& backButton, Dravik::Tutorials::TutorialSystem& tutorials)
        : _backButtonWrapper(backButton), _tutorialSystem(tutorials) {}
    TutorialBackButtonHandler(const TutorialBackButtonHandler&) = delete;
    TutorialBackButtonHandler& operator=(const TutorialBackButtonHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    Menu::BackButtonWrapper& _backButtonWrapper;
    Dravik::Tutorials::TutorialSystem& _tutorialSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
