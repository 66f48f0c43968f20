/*
 * Loads the current album at start-up and saves it at shutdown, both behind the feature switch.
 */
#include "albums/core/data/AlbumsSystem.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"

namespace brevok::App::Albums {

void AlbumsSystem::Initialize() {
    if (IsEnabled()) {
        _runtimeDataController.Load();
    }
    // Set before the event, so a handler that asks IsInitialized already gets true.
    _isInitialized = true;
    Initialized.Invoke();
}

void AlbumsSystem::Dispose() {
    if (IsEnabled()) {
        _runtimeDataController.Save();
    }
}

bool AlbumsSystem::IsEnabled() const {
    return _configProvider.IsEnabled();
}

}  // namespace brevok::App::Albums
