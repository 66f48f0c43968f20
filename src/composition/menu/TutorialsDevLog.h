// Development runs' record of the tutorials, for runs no one watches: each start and end (with the
// finished flag as it then stands) and, every half second of real time while one runs, the
// populations of the current level's buildings (once more two seconds after its end), whether the back button is held and the tutorial
// view's back-fade alpha; and each back-key press the game hears (none while a tutorial holds the
// back button). Bound only in development runs; main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class BackButtonService;
class Clock;
}  // namespace platform
namespace Dravik::Tutorials {
class TutorialConfig;
class TutorialSystem;
class UITutorialView;
}  // namespace Dravik::Tutorials
namespace brevok::Gameplays {
class LevelController;
}
namespace brevok::Menu {
class BackButtonWrapper;
}

namespace brevok::App::Tutorials {

class TutorialsDevLog final : public platform::di::IInitializable,
                              public platform::di::ITickable,
                              public platform::di::IDisposable {
public:
    static constexpr double Period = 0.5;

    using Inject = platform::di::Inject<Dravik::Tutorials::TutorialSystem&, Gameplays::LevelController&,
                                        Menu::BackButtonWrapper&, platform::BackButtonService&, platform::Clock&,
                                        Dravik::Tutorials::UITutorialView*>;
    TutorialsDevLog(Dravik::Tutorials::TutorialSystem& tutorials, Gameplays::LevelController& levels,
                    Menu::BackButtonWrapper& backButton, platform::BackButtonService& backKey, platform::Clock& clock,
                    Dravik::Tutorials::UITutorialView* view)
        : _tutorialSystem(tutorials),
          _levelController(levels),
          _backButton(backButton),
          _backKey(backKey),
          _clock(clock),
          _view(view) {}
    TutorialsDevLog(const TutorialsDevLog&) = delete;
    TutorialsDevLog& operator=(const TutorialsDevLog&) = delete;

    void Initialize() override;
    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void LogState(const char* when) const;

    Dravik::Tutorials::TutorialSystem& _tutorialSystem;
    Gameplays::LevelController& _levelController;
    Menu::BackButtonWrapper& _backButton;
    platform::BackButtonService& _backKey;
    platform::Clock& _clock;
    Dravik::Tutorials::UITutorialView* _view = nullptr;
    double _startedAt = 0.0;
    double _nextLogAt = 0.0;
    // When the populations are logged after a tutorial's end; below 0 when not due.
    double _afterEndAt = -1.0;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
