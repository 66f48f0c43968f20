// The saved first-in-first-out queue of sticker pack ids waiting to be opened ("albums.stickers_packs",
// {"PackIds": [...]}, head first). The same id may be queued any number of times. Changes with
// autoSave commit the store at once; without it they only set the key, and the caller's own commit
// takes them together with the rest of its step. Main thread only.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsPrefsProvider;

class AlbumsStickerPackQueueStorage final {
public:
    struct SaveData {
        std::vector<std::string> PackIds;
    };

    using Inject = platform::di::Inject<AlbumsPrefsProvider&>;
    explicit AlbumsStickerPackQueueStorage(AlbumsPrefsProvider& prefs) : _prefs(prefs) {}
    AlbumsStickerPackQueueStorage(const AlbumsStickerPackQueueStorage&) = delete;
    AlbumsStickerPackQueueStorage& operator=(const AlbumsStickerPackQueueStorage&) = delete;

    [[nodiscard]] int Count() const { return static_cast<int>(_queue.size()); }
    [[nodiscard]] bool HasAny() const { return !_queue.empty(); }
    // The queued ids, head first.
    [[nodiscard]] std::vector<std::string> PackIds() const { return {_queue.begin(), _queue.end()}; }

    // Appends the saved ids (nothing saved: none) and raises QueueCountChanged with the count.
    void Load();
    // Appends at the tail.
    void Add(std::string_view packId, bool autoSave, bool silence);
    // True and the head id, kept in the queue; false and "" when the queue is empty.
    [[nodiscard]] bool TryGetFirst(std::string& packId) const;
    // Removes the head, which must be expectedPackId; throws std::logic_error (queue unchanged) when
    // the queue is empty or its head differs.
    void RemoveFirst(std::string_view expectedPackId, bool autoSave, bool silence);
    void Clear(bool autoSave, bool silence);
    // Writes the queue and commits the store.
    void Save();

    platform::Event<int> QueueCountChanged;

private:
    void Write(bool autoSave);
    void Notify(bool silence);

    AlbumsPrefsProvider& _prefs;
    std::deque<std::string> _queue;
};

void to_json(nlohmann::ordered_json& json, const AlbumsStickerPackQueueStorage::SaveData& data);
void from_json(const nlohmann::ordered_json& json, AlbumsStickerPackQueueStorage::SaveData& data);

}  // namespace brevok::App::Albums
