// What album generation needs of the sticker-pack queue: to empty it when a new album starts, since
// packs belong to one album. The pack provider implements it.
#pragma once

namespace brevok::App::Albums {

class IAlbumsStickerPackQueue {
public:
    virtual ~IAlbumsStickerPackQueue() = default;
    // Removes every queued pack and commits the empty queue at once.
    virtual void ClearQueue() = 0;
};

}  // namespace brevok::App::Albums
