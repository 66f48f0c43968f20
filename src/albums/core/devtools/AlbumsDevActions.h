// What the developer page "Albums" and the main menu's dev/albums buttons do: describe the album,
// the pack queue and the stars; move the album's clock to its end (its start moved back by its
// duration, saved) and run the window turn that expires it; run the window turn; and open the head
// pack, logging every sticker, then run the completion checks (sets first, then the album). Main
// thread; the flows run on the frame loop and log their failures.
#pragma once

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsCompletedAlbumController;
class AlbumsCompletedStickerSetController;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsStickerPackProvider;
class AlbumStarsCurrencyProvider;
class AlbumsWindowQueueHandler;

}  // namespace brevok::App::Albums

namespace brevok::App::Albums::DevTools {

class AlbumsDevActions final {
public:
    using Inject = platform::di::Inject<AlbumsCurrentRuntimeDataController&, AlbumsStickerPackProvider&,
                                        AlbumsCompletedStickerSetController&, AlbumsCompletedAlbumController&,
                                        AlbumsWindowQueueHandler&, AlbumStarsCurrencyProvider&,
                                        const AlbumsConfigProvider&>;
    AlbumsDevActions(AlbumsCurrentRuntimeDataController& current, AlbumsStickerPackProvider& packs,
                     AlbumsCompletedStickerSetController& sets, AlbumsCompletedAlbumController& album,
                     AlbumsWindowQueueHandler& window, AlbumStarsCurrencyProvider& stars,
                     const AlbumsConfigProvider& config)
        : _current(current),
          _packs(packs),
          _sets(sets),
          _album(album),
          _window(window),
          _stars(stars),
          _config(config) {}
    AlbumsDevActions(const AlbumsDevActions&) = delete;
    AlbumsDevActions& operator=(const AlbumsDevActions&) = delete;

    // The page's lines: the album, its progress, the queue and the stars.
    [[nodiscard]] std::vector<std::string> Describe() const;

    // Opens the head pack and logs its stickers, then pays due set and album rewards.
    platform::Task<void> OpenNextPackAsync();
    // Moves the album's start back so its time is over now, then runs the window turn.
    platform::Task<void> ExpireAsync();
    // Runs the albums' window turn as the menu's queue would.
    platform::Task<void> RunWindowTurnAsync();

    // The flows above, started and left to run (failures logged).
    void OpenNextPack();
    void Expire();
    void RunWindowTurn();

private:
    AlbumsCurrentRuntimeDataController& _current;
    AlbumsStickerPackProvider& _packs;
    AlbumsCompletedStickerSetController& _sets;
    AlbumsCompletedAlbumController& _album;
    AlbumsWindowQueueHandler& _window;
    AlbumStarsCurrencyProvider& _stars;
    const AlbumsConfigProvider& _config;
};

}  // namespace brevok::App::Albums::DevTools
