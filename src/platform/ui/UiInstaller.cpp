/*
 * Publishes one UI system and the services it holds to a dependency container, so that other code
 * can ask for them by type.
 */
#include "platform/ui/UiInstaller.h"

#include "platform/di/Container.h"
#include "platform/ui/BackButtonService.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/SignalService.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/ViewRegistry.h"

namespace platform {

void InstallUi(di::Container& container, UiSystem& system) {
    container.BindInstance(system);
    // The system creates these services in its constructor and keeps them until it is destroyed,
    // so each binding refers to the same object throughout.
    container.BindInstance(system.Events());
    container.BindInstance(system.GetLocalization());
    container.BindInstance(system.Sprites());
    container.BindInstance(system.Views());
    container.BindInstance(system.Popups());
    container.BindInstance(system.BackButton());
    container.BindInstance(system.Signals());
    container.BindInstance(system.GetTextInput());
}

}  // namespace platform
