/*
 * Builds albums from the first album row and installs them as the current one. Both ways in run
 * CheckConfiguration, then CreateAlbumRuntimeData, then hand the result to the runtime data
 * controller and raise DataGenerated with it. They differ in what they keep: a new album takes the
 * next number and clears queue and stars, a rebuilt one keeps number and start and leaves both
 * alone.
 */
#include "albums/core/generation/AlbumGeneratorController.h"

#include <stdexcept>
#include <string>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/IAlbumsStickerPackQueue.h"
#include "albums/core/generation/StickersSetsGenerator.h"
#include "app/time/DateTimeExtensions.h"

namespace brevok::App::Albums {

int AlbumGeneratorController::GetAvailableFromLevel() const {
    return _configProvider.ConfigsContainer()
        .AlbumsGenDataContainer()
        .DefaultAlbumGenData()
        .AvailableFromLevel;
}

bool AlbumGeneratorController::IsGenerationAvailableForLevel(int levelNumber) const {
    // The level itself counts: with a first level of 10, level 10 passes and 9 does not.
    return levelNumber >= GetAvailableFromLevel();
}

void AlbumGeneratorController::CheckConfiguration(const char* method) const {
    const AlbumConfigsContainer& container = _configProvider.ConfigsContainer();
    if (container.AlbumsGenDataContainer().Albums().empty()) {
        throw std::runtime_error(std::string("AlbumGeneratorController->") + method +
                                 ": there is no album row");
    }
    // A count of 0 or less needs no sets, so empty lists pass then. Otherwise the sets generator
    // would only log and return no sets, and an album without sets would be saved.
    const int setsCount = container.AlbumsGenDataContainer().DefaultAlbumGenData().StickerSetsCount;
    if (setsCount > 0 && (_configProvider.GetStickersSetConfigs().empty() ||
                          container.StickersSetsGenDataContainer().StickersSets().empty())) {
        throw std::runtime_error(std::string("AlbumGeneratorController->") + method + ": an album of " +
                                 std::to_string(setsCount) + " sets needs set configs and set rows");
    }
}

AlbumRuntimeData AlbumGeneratorController::CreateAlbumRuntimeData(int number,
                                                                  const app::DateTime& dateTime) const {
    const AlbumGenData& gen =
        _configProvider.ConfigsContainer().AlbumsGenDataContainer().DefaultAlbumGenData();
    return AlbumRuntimeData(gen.Id, number, dateTime,
                            _setsGenerator.CreateRuntimeData(number, gen.StickerSetsCount),
                            StickersPacksByLevelWinsRuntimeData{},
                            app::DateTimeExtensions::ToSerializableString(dateTime), false, false, false);
}

AlbumRuntimeData AlbumGeneratorController::GenerateRuntimeData(const app::DateTime& dateTime) {
    CheckConfiguration("GenerateRuntimeData");
    const int number = _runtimeDataController.CurrentAlbumNumber() + 1;
    // Built before the queue and stars are touched, so an exception while building leaves the old
    // album with its packs and stars.
    AlbumRuntimeData album = CreateAlbumRuntimeData(number, dateTime);
    _stickerPackQueue.ClearQueue();
    _starsCurrencyProvider.Reset();
    _runtimeDataController.SetCurrentAlbumRuntimeData(album, true);
    DataGenerated.Invoke(album);
    return album;
}

AlbumRuntimeData AlbumGeneratorController::RegenerateCurrentAlbumRuntimeData() {
    CheckConfiguration("RegenerateCurrentAlbumRuntimeData");
    const AlbumRuntimeData current = _runtimeDataController.CurrentRuntimeData();
    // The start time also becomes the daily-pack text again and the start-pack mark is cleared, so
    // the start pack is due once more, and the daily one too on a later date than the start.
    AlbumRuntimeData album = CreateAlbumRuntimeData(current.Number, current.StartTimestamp());
    _runtimeDataController.UpdateCurrentAlbumRuntimeData(album, true);
    DataGenerated.Invoke(album);
    return album;
}

void AlbumGeneratorController::ResetAlbumStars() {
    _starsCurrencyProvider.Reset();
}

}  // namespace brevok::App::Albums
