/*
 * Keeps the pack queue in memory and mirrors it to the albums' preferences. Every change follows
 * the same path: the deque is altered, Write stores the whole list, then Notify raises the count
 * unless silenced. Listeners therefore run when the stored key already matches the queue.
 */
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "albums/core/data/AlbumsPrefsProvider.h"

namespace brevok::App::Albums {

// nlohmann finds this pair by argument-dependent lookup, so both stay in the namespace of
// SaveData. An empty queue is written as {"PackIds": []}.
void to_json(nlohmann::ordered_json& json, const AlbumsStickerPackQueueStorage::SaveData& data) {
    json = nlohmann::ordered_json{{"PackIds", data.PackIds}};
}

// A missing key or a value of the wrong type throws, and data keeps its former ids.
void from_json(const nlohmann::ordered_json& json, AlbumsStickerPackQueueStorage::SaveData& data) {
    data.PackIds = json.at("PackIds").get<std::vector<std::string>>();
}

void AlbumsStickerPackQueueStorage::Load() {
    SaveData saved;
    if (_prefs.TryLoadStickerPacks(saved)) {
        _queue.insert(_queue.end(), saved.PackIds.begin(), saved.PackIds.end());
    }
    // Raised even when nothing was saved, so listeners get a starting count.
    QueueCountChanged.Invoke(Count());
}

void AlbumsStickerPackQueueStorage::Add(std::string_view packId, bool autoSave, bool silence) {
    _queue.emplace_back(packId);
    Write(autoSave);
    Notify(silence);
}

bool AlbumsStickerPackQueueStorage::TryGetFirst(std::string& packId) const {
    if (_queue.empty()) {
        packId.clear();
        return false;
    }
    packId = _queue.front();
    return true;
}

void AlbumsStickerPackQueueStorage::RemoveFirst(std::string_view expectedPackId, bool autoSave,
                                                bool silence) {
    if (_queue.empty()) {
        throw std::logic_error(
            "AlbumsStickerPackQueueStorage->RemoveFirst: queue is empty, cannot remove pack with id " +
            std::string(expectedPackId));
    }
    // Both checks come before the pop, so a caller holding an outdated head cannot remove another
    // pack. From a, b, removing "a" leaves b and reports 1; removing "b" throws.
    if (_queue.front() != expectedPackId) {
        throw std::logic_error(
            "AlbumsStickerPackQueueStorage->RemoveFirst: head pack id mismatch, expected " +
            std::string(expectedPackId) + ", actual " + _queue.front());
    }
    _queue.pop_front();
    Write(autoSave);
    Notify(silence);
}

void AlbumsStickerPackQueueStorage::Clear(bool autoSave, bool silence) {
    _queue.clear();
    Write(autoSave);
    Notify(silence);
}

void AlbumsStickerPackQueueStorage::Save() {
    Write(true);
}

void AlbumsStickerPackQueueStorage::Write(bool autoSave) {
    _prefs.SaveStickerPacks(SaveData{PackIds()}, autoSave);
}

// Silence holds back only the event; the change has been written either way.
void AlbumsStickerPackQueueStorage::Notify(bool silence) {
    if (!silence) {
        QueueCountChanged.Invoke(Count());
    }
}

}  // namespace brevok::App::Albums
