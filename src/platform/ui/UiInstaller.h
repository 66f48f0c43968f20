// Binds a UiSystem and its services into a container as instances (not
// owned), so services and components resolve UiSystem, EventSystem,
// Localization, SpriteLibrary, ViewRegistry, PopupService,
// BackButtonService, SignalService and TextInput. The system must outlive
// the container.
#pragma once

namespace platform {

class UiSystem;
namespace di {
class Container;
}

void InstallUi(di::Container& container, UiSystem& system);

}  // namespace platform
