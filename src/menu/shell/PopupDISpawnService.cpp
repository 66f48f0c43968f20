/*
 * Creates popups by name through the popup service and raises PopupSpawned at the end of the
 * frame. ShowPopup goes through SpawnPopup, so a shown popup is announced once, after its Show was
 * called.
 */
#include "menu/shell/PopupDISpawnService.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PopupService.h"

namespace brevok::Menu {

namespace {

// Name and popup reference are taken by value because the coroutine resumes when the caller's
// string_view may be gone and the popup destroyed.
platform::Task<void> AnnounceAtFrameEnd(platform::Event<const std::string&, platform::Popup&>& event,
                                        std::string name, platform::Ref<platform::Popup> popup) {
    co_await platform::WaitEndOfFrame();
    if (platform::Popup* alive = popup.Get()) {
        event.Invoke(name, *alive);
    }
}

}  // namespace

PopupDISpawnService::PopupDISpawnService(platform::PopupService& popups, platform::di::Container& container)
    : _popups(popups), _container(container) {}

platform::Popup* PopupDISpawnService::SpawnPopup(std::string_view popupName, bool withInjection) {
    platform::Popup* popup = withInjection ? _popups.Spawn(popupName, _container) : _popups.Spawn(popupName);
    if (popup != nullptr && !popupName.empty()) {
        // Forget lets the task run on its own, so the popup is returned without waiting for the
        // announcement.
        AnnounceAtFrameEnd(PopupSpawned, std::string(popupName), platform::Ref<platform::Popup>(popup))
            .Forget();
    }
    return popup;
}

platform::Popup* PopupDISpawnService::ShowPopup(std::string_view popupName, bool withInjection) {
    platform::Popup* popup = SpawnPopup(popupName, withInjection);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

}  // namespace brevok::Menu
