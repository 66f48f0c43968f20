// Opens popups of the UI library's registry by name, optionally injecting every component of the
// new popup from the container the spawner belongs to, and announces each new popup at the end of
// the frame (not at all when its name is empty or it is gone by then). One instance serves both
// the app-wide and the game interface: menu and battle share the project container here. Each call
// makes a new popup; callers that must not open two keep their own reference. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Popup;
class PopupService;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Menu {

class IPopupDiSpawnService {
public:
    virtual ~IPopupDiSpawnService() = default;
    // A new popup, not shown; null (logged by the library) for an unknown name.
    virtual platform::Popup* SpawnPopup(std::string_view popupName, bool withInjection) = 0;
    // SpawnPopup, then its show.
    virtual platform::Popup* ShowPopup(std::string_view popupName, bool withInjection) = 0;
    // The component T on the new popup's root; null when there is none.
    template <class T>
    T* SpawnPopup(std::string_view popupName, bool withInjection) {
        platform::Popup* popup = SpawnPopup(popupName, withInjection);
        return popup != nullptr ? AsComponent<T>(*popup) : nullptr;
    }

    platform::Event<const std::string&, platform::Popup&> PopupSpawned;

private:
    template <class T>
    static T* AsComponent(platform::Popup& popup);
};

class IProjectPopupDiSpawnService : public virtual IPopupDiSpawnService {};
class IGamePopupDiSpawnService : public virtual IPopupDiSpawnService {};

class PopupDISpawnService final : public IProjectPopupDiSpawnService, public IGamePopupDiSpawnService {
public:
    using Interfaces = platform::di::Interfaces<IProjectPopupDiSpawnService, IGamePopupDiSpawnService>;
    PopupDISpawnService(platform::PopupService& popups, platform::di::Container& container);

    platform::Popup* SpawnPopup(std::string_view popupName, bool withInjection) override;
    platform::Popup* ShowPopup(std::string_view popupName, bool withInjection) override;
    using IPopupDiSpawnService::SpawnPopup;

private:
    platform::PopupService& _popups;
    platform::di::Container& _container;
};

}  // namespace brevok::Menu

#include "platform/ui/Popup.h"

template <class T>
T* brevok::Menu::IPopupDiSpawnService::AsComponent(platform::Popup& popup) {
    return popup.GetGameObject().GetComponent<T>();
}
