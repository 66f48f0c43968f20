// Makes the next album: number one past the last saved or loaded album, its sets from the rotation,
// the first album row's id, the given start time and a daily-pack text of that time. A new album
// empties the pack queue and resets the album stars (packs and stars belong to one album), is saved
// and committed as the current album, and is announced: QueueCleared (the queue's), DataUpdated(true)
// (the controller's) and DataGenerated, in this order. Packs are granted by the caller afterwards.
// Main thread.
#pragma once

#include "albums/core/data/AlbumRuntimeData.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumStarsCurrencyProvider;
class IAlbumsStickerPackQueue;
class StickersSetsGenerator;

class AlbumGeneratorController final {
public:
    using Inject = platform::di::Inject<const AlbumsConfigProvider&, const StickersSetsGenerator&,
                                        AlbumsCurrentRuntimeDataController&, IAlbumsStickerPackQueue&,
                                        AlbumStarsCurrencyProvider&>;
    AlbumGeneratorController(const AlbumsConfigProvider& configProvider,
                             const StickersSetsGenerator& setsGenerator,
                             AlbumsCurrentRuntimeDataController& runtimeData,
                             IAlbumsStickerPackQueue& packQueue, AlbumStarsCurrencyProvider& stars)
        : _configProvider(configProvider),
          _setsGenerator(setsGenerator),
          _runtimeDataController(runtimeData),
          _stickerPackQueue(packQueue),
          _starsCurrencyProvider(stars) {}
    AlbumGeneratorController(const AlbumGeneratorController&) = delete;
    AlbumGeneratorController& operator=(const AlbumGeneratorController&) = delete;

    // The first album row's level from which albums start.
    [[nodiscard]] int GetAvailableFromLevel() const;
    [[nodiscard]] bool IsGenerationAvailableForLevel(int levelNumber) const;

    // Generates, installs and returns the next album started at dateTime (the local clock's now).
    // A configuration that cannot make one (no album row, or sets asked for but no set configs or set
    // rows) throws std::runtime_error before anything changes; the caller logs it.
    AlbumRuntimeData GenerateRuntimeData(const app::DateTime& dateTime);
    // Rebuilds the current album from today's configuration keeping its number and start (all flags
    // and progress reset), updates and commits it, raises DataGenerated; queue and stars stay. The
    // configuration errors of GenerateRuntimeData.
    AlbumRuntimeData RegenerateCurrentAlbumRuntimeData();
    void ResetAlbumStars();

    platform::Event<const AlbumRuntimeData&> DataGenerated;

private:
    // Throws the error GenerateRuntimeData documents.
    void CheckConfiguration(const char* method) const;
    [[nodiscard]] AlbumRuntimeData CreateAlbumRuntimeData(int number, const app::DateTime& dateTime) const;

    const AlbumsConfigProvider& _configProvider;
    const StickersSetsGenerator& _setsGenerator;
    AlbumsCurrentRuntimeDataController& _runtimeDataController;
    IAlbumsStickerPackQueue& _stickerPackQueue;
    AlbumStarsCurrencyProvider& _starsCurrencyProvider;
};

}  // namespace brevok::App::Albums
