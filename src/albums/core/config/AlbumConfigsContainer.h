// The balance data of the albums: album, set and pack generation rows, the packs-by-wins targets, the
// safes of the stars store and the stars paid per duplicate. Loaded from configs/album_configs.json
// and overwritten page by page from the "albums" balance sheet at start-up (SetBalance); a page the
// sheet refuses keeps the asset's list. Lookups by id return the first match (exact text); the
// fallbacks are logged as warnings, and a lookup on an empty list logs an error and gives an empty
// record rather than a row that does not exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "albums/core/config/AlbumGenData.h"
#include "economy/rewards/RewardsViewData.h"

namespace brevok::App::Albums {

class AlbumsGenDataContainer {
public:
    [[nodiscard]] const std::vector<AlbumGenData>& Albums() const { return _albums; }
    [[nodiscard]] int AlbumsCount() const { return static_cast<int>(_albums.size()); }
    // The first album row: every album is generated from it.
    [[nodiscard]] const AlbumGenData& DefaultAlbumGenData() const;
    // The row of that id; otherwise the warning "AlbumsGenDataContainer->GetData: data with id {id}
    // not found, returning fallback" and DefaultAlbumGenData.
    [[nodiscard]] const AlbumGenData& GetData(std::string_view id) const;
    // The row at index; out of range is a programmer mistake (asserted).
    [[nodiscard]] const AlbumGenData& GetData(int index) const;
    [[nodiscard]] const project::Rewards::LocalizationData& AlbumCompletionRewardsLocalizationData() const {
        return _albumCompletionRewardsLocalizationData;
    }
    void SetBalance(std::vector<AlbumGenData> albums) { _albums = std::move(albums); }
    void SetAlbumCompletionRewardsLocalizationData(project::Rewards::LocalizationData data) {
        _albumCompletionRewardsLocalizationData = std::move(data);
    }

private:
    std::vector<AlbumGenData> _albums;
    project::Rewards::LocalizationData _albumCompletionRewardsLocalizationData;
};

class StickersSetsGenDataContainer {
public:
    [[nodiscard]] const std::vector<StickersSetGenData>& StickersSets() const { return _stickersSets; }
    [[nodiscard]] int StickersSetsCount() const { return static_cast<int>(_stickersSets.size()); }
    // The row of that id; otherwise the warning "StickersSetsCollectionConfig->GetData: set with id
    // {id} not found, returning fallback" and the last row.
    [[nodiscard]] const StickersSetGenData& GetData(std::string_view id) const;
    [[nodiscard]] bool HasData(std::string_view id) const;
    void SetBalance(std::vector<StickersSetGenData> sets) { _stickersSets = std::move(sets); }

private:
    std::vector<StickersSetGenData> _stickersSets;
};

class StickersPacksGenDataContainer {
public:
    [[nodiscard]] const std::vector<StickersPackGenData>& Packs() const { return _packs; }
    [[nodiscard]] bool HasData(std::string_view packId) const;
    // The row of that id; otherwise the warning "AlbumStickersPacksConfig->GetPack: data with id {id}
    // not found, returning fallback" and the last row.
    [[nodiscard]] const StickersPackGenData& GetData(std::string_view packId) const;
    void SetBalance(std::vector<StickersPackGenData> packs) { _packs = std::move(packs); }

private:
    std::vector<StickersPackGenData> _packs;
};

class StickersPacksByLevelWinsConfig {
public:
    struct EntryData {
        int LevelWins = 0;
        std::string RewardPackId;

        friend bool operator==(const EntryData&, const EntryData&) = default;
    };

    [[nodiscard]] const std::vector<EntryData>& Entries() const { return _entries; }
    [[nodiscard]] int EntriesCount() const { return static_cast<int>(_entries.size()); }
    // The entry at index modulo the entry count (a negative index counts back from the end), so the
    // targets repeat; with no entries the error "StickersPacksByLevelWinsConfig->GetData: there are
    // no rows to fall back on" and an empty entry (no pack, 0 wins).
    [[nodiscard]] const EntryData& GetData(int index) const;
    void SetBalance(std::vector<EntryData> entries) { _entries = std::move(entries); }

private:
    std::vector<EntryData> _entries;
};

class SafesDataContainer {
public:
    [[nodiscard]] const std::vector<SafeData>& Safes() const { return _safes; }
    // The safe of that id; otherwise the warning "SafesDataContainer->GetData: data with id {id} not
    // found, returning fallback" and the last safe.
    [[nodiscard]] const SafeData& GetData(std::string_view id) const;
    void SetBalance(std::vector<SafeData> safes) { _safes = std::move(safes); }

private:
    std::vector<SafeData> _safes;
};

class StickersDuplicatesConfig {
public:
    struct EntryData {
        EStickerRarity Rarity = EStickerRarity::NONE;
        int Amount = 0;

        friend bool operator==(const EntryData&, const EntryData&) = default;
    };

    [[nodiscard]] const std::vector<EntryData>& Entries() const { return _entries; }
    // The entry of that rarity; otherwise the warning "AlbumStickersDuplicatesConfig->GetEntry: No
    // entry found for rarity {RARITY}, returning fallback" and the last entry.
    [[nodiscard]] const EntryData& GetEntry(EStickerRarity rarity) const;
    void SetBalance(std::vector<EntryData> entries) { _entries = std::move(entries); }

private:
    std::vector<EntryData> _entries;
};

// Accessors carry their types' names, so the types are named with their namespace here.
class AlbumConfigsContainer {
public:
    [[nodiscard]] const Albums::AlbumsGenDataContainer& AlbumsGenDataContainer() const {
        return _albumsGenDataContainer;
    }
    [[nodiscard]] Albums::AlbumsGenDataContainer& AlbumsGenDataContainer() { return _albumsGenDataContainer; }
    [[nodiscard]] const Albums::StickersSetsGenDataContainer& StickersSetsGenDataContainer() const {
        return _stickersSetsGenDataContainer;
    }
    [[nodiscard]] Albums::StickersSetsGenDataContainer& StickersSetsGenDataContainer() {
        return _stickersSetsGenDataContainer;
    }
    [[nodiscard]] const Albums::StickersPacksGenDataContainer& StickersPacksDataContainers() const {
        return _stickersPacksDataContainers;
    }
    [[nodiscard]] Albums::StickersPacksGenDataContainer& StickersPacksDataContainers() {
        return _stickersPacksDataContainers;
    }
    [[nodiscard]] const Albums::StickersPacksByLevelWinsConfig& StickersPacksByLevelWinsConfig() const {
        return _stickersPacksByLevelWinsConfig;
    }
    [[nodiscard]] Albums::StickersPacksByLevelWinsConfig& StickersPacksByLevelWinsConfig() {
        return _stickersPacksByLevelWinsConfig;
    }
    [[nodiscard]] const Albums::SafesDataContainer& SafesDataContainer() const { return _safesDataContainer; }
    [[nodiscard]] Albums::SafesDataContainer& SafesDataContainer() { return _safesDataContainer; }
    [[nodiscard]] const Albums::StickersDuplicatesConfig& StickersDuplicatesConfig() const {
        return _stickersDuplicatesConfig;
    }
    [[nodiscard]] Albums::StickersDuplicatesConfig& StickersDuplicatesConfig() {
        return _stickersDuplicatesConfig;
    }

    // Reads {"albums": [{"id", "availableFromLevel", "durationInDays", "stickerSetsCount",
    // "startPackId", "dailyPackId", "rewards": [{"type", "id", "amount"}]}], "albumCompletionTexts":
    // {"title", "description"}, "stickersSets": [{"id", "stickers": {"COMMON": n, ...}, "rewards"}],
    // "packs": [{"id", "styleId", "rolls": [min, max], "rewards": [{"rarity", "garantyNew",
    // "amount": [min, max], "weight", "pityTimer"}]}], "packsByWins": [{"wins", "packId"}], "safes":
    // [{"id", "styleId", "price", "rewards"}], "duplicates": [{"rarity", "stars"}]}. Bad values,
    // unknown keys and empty lists are logged with source; bad entries are skipped.
    [[nodiscard]] static AlbumConfigsContainer Load(const nlohmann::json& json, std::string_view source);

private:
    Albums::AlbumsGenDataContainer _albumsGenDataContainer;
    Albums::StickersSetsGenDataContainer _stickersSetsGenDataContainer;
    StickersPacksGenDataContainer _stickersPacksDataContainers;
    Albums::StickersPacksByLevelWinsConfig _stickersPacksByLevelWinsConfig;
    Albums::SafesDataContainer _safesDataContainer;
    Albums::StickersDuplicatesConfig _stickersDuplicatesConfig;
};

}  // namespace brevok::App::Albums
