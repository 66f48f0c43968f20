/*
 * Answers each of the bottom bar's questions by asking a different albums object and caches
 * nothing, so an answer is as current as what that object reports at the call.
 */
#include "albums/ui/screen/AlbumsTabSource.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"

namespace brevok::App::Albums::UI {

bool AlbumsTabSource::IsEnabled() const {
    return _configProvider.IsEnabled();
}

bool AlbumsTabSource::IsAlbumAvailable() const {
    return _runtimeDataController.HasCurrentAlbumRuntimeData();
}

int AlbumsTabSource::GetAvailableFromLevel() const {
    return _generatorController.GetAvailableFromLevel();
}

}  // namespace brevok::App::Albums::UI
