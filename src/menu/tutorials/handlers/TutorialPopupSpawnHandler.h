// Ends a step on a popup of the game's popup spawner: "ui_popup" when it is spawned, "ui_popup_close"
// when that popup starts hiding (one listener per spawned popup, whatever the tutorial state, dropped
// once it fires); an empty parameter fits any popup, else the popup's name must be the parameter
// (letter case respected). So one popup may end one step as it opens and the next as it closes.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}
namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::Menu {
class PopupDISpawnService;
}

namespace brevok::App::Tutorials {

class TutorialPopupSpawnHandler final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    struct TriggerKeys {
        static constexpr std::string_view UI_POPUP = "ui_popup";
        static constexpr std::string_view UI_POPUP_CLOSE = "ui_popup_close";
    };

    using Inject = platform::di::Inject<Menu::PopupDISpawnService&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialPopupSpawnHandler(Menu::PopupDISpawnService& popups, Dravik::Tutorials::TutorialStepSystem& steps)
        : _popupSpawnService(popups), _tutorialStepSystem(steps) {}
    TutorialPopupSpawnHandler(const TutorialPopupSpawnHandler&) = delete;
    TutorialPopupSpawnHandler& operator=(const TutorialPopupSpawnHandler&) = delete;

    void Initialize() override;
    // Drops the spawn subscription and the listeners of popups still alive.
    void Dispose() override;

private:
    struct HideListener {
        platform::Ref<platform::Popup> Popup;
        std::string Name;
        platform::SubscriptionId Id = 0;
    };

    void OnPopupSpawned(const std::string& popupName, platform::Popup& popup);
    void OnPopupHideStarted(platform::Popup& popup);
    void OnPopup(std::string_view key, std::string_view popupName);

    Menu::PopupDISpawnService& _popupSpawnService;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionId _spawned = 0;
    std::vector<HideListener> _listeners;
};

}  // namespace brevok::App::Tutorials
