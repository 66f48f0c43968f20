/*
 * Loads the starter's config from JSON and decides whether the albums' tutorial fits the player's
 * present state. The decision only reads: it compares the head of the pack queue with the start
 * pack of the current album and leaves the queue as it is.
 */
#include "albums/ui/tutorial/AlbumsTutorialStarter.h"

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "menu/tutorials/TutorialStarterConfigReader.h"

namespace brevok::App::Albums::Tutorials {

AlbumsTutorialStarterConfig AlbumsTutorialStarterConfig::Load(const nlohmann::json& record,
                                                              std::string_view source) {
    AlbumsTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "AlbumsTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    return config;
}

bool AlbumsTutorialStarter::ShouldStart() const {
    // This check must come first, because the current runtime data is read further down without
    // another test.
    if (_prefs.WasInfoShown() || !_runtimeDataController.HasCurrentAlbumRuntimeData()) {
        return false;
    }
    std::string firstPackId;
    if (!_packQueueStorage.TryGetFirst(firstPackId)) {
        return false;
    }
    const std::string genId = _runtimeDataController.CurrentRuntimeData().GenId;
    const AlbumGenData& genData =
        _albumsConfigProvider.ConfigsContainer().AlbumsGenDataContainer().GetData(genId);
    // Only the head counts: a start pack waiting behind another pack does not start the tutorial.
    return firstPackId == genData.StartStickersPackId;
}

}  // namespace brevok::App::Albums::Tutorials
