// Tells the player that a level could not be loaded: the menu's info popup in its warning style,
// shown once the main menu is the current screen (at once when it is, else when it is next
// entered), so a failure met under the loading screen or behind a result screen is read on the
// menu. Failures before it shows make one message. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class LevelController;
struct LevelLoadFailure;
}  // namespace brevok::Gameplays
namespace brevok::Menu {
class InfoPopupService;
class IUINodeHandler;
}  // namespace brevok::Menu

namespace project {

class LevelLoadErrorPopup final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view Text = "This level could not be loaded. Tap PLAY to go on.";
    // Long enough to be read on a phone; its close button ends it sooner.
    static constexpr float ShowSeconds = 8.0f;

    using Inject = platform::di::Inject<brevok::Gameplays::LevelController&, brevok::Menu::InfoPopupService&,
                                        brevok::Menu::IUINodeHandler&>;
    LevelLoadErrorPopup(brevok::Gameplays::LevelController& levels, brevok::Menu::InfoPopupService& popups,
                        brevok::Menu::IUINodeHandler& nodes)
        : _levels(levels), _popups(popups), _nodes(nodes) {}
    LevelLoadErrorPopup(const LevelLoadErrorPopup&) = delete;
    LevelLoadErrorPopup& operator=(const LevelLoadErrorPopup&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A failure waits for the main menu.
    [[nodiscard]] bool IsPending() const { return _pending; }

private:
    void OnLevelLoadFailed(const brevok::Gameplays::LevelLoadFailure& failure);
    void ShowIfOnMenu();

    brevok::Gameplays::LevelController& _levels;
    brevok::Menu::InfoPopupService& _popups;
    brevok::Menu::IUINodeHandler& _nodes;
    platform::SubscriptionBag _subscriptions;
    bool _pending = false;
};

}  // namespace project
