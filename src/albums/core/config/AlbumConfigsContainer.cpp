/*
 * Builds the albums' balance data from JSON and answers lookups on it. Load reads one section
 * after another into lists, skipping unusable rows with a warning, and hands each list to its
 * container. Lookups by id or rarity do not fail: they log a message and return a substitute row,
 * so a caller that needs the exact row has to check first. The returned references point into the
 * containers' lists or to a static empty record, so they stay valid only while those lists are
 * unchanged.
 */
#include "albums/core/config/AlbumConfigsContainer.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/rewards/RewardsSheetDataConverter.h"
#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::App::Albums {
namespace {

// Searches from the front, so with duplicate ids the earlier row wins and the later one cannot be
// reached by id. It logs nothing, which lets HasData use it as a quiet check.
template <class T>
const T* FindById(const std::vector<T>& list, std::string_view id) {
    for (const T& item : list) {
        if (item.Id == id) {
            return &item;
        }
    }
    return nullptr;
}

// The last row, or (with an error, for a list that should never be empty) an empty record.
template <class T>
const T& LastOrEmpty(const std::vector<T>& list, const char* owner, const char* method) {
    // back() on an empty vector is undefined, so this check has to come first. The record is
    // static so that the reference outlives the call.
    if (list.empty()) {
        static const T none{};
        platform::Log::Error(owner, method, "there are no rows to fall back on");
        return none;
    }
    return list.back();
}

// Lets callers loop without checking: a missing key gives an empty list silently, a value of
// another type gives one with a warning. The static array keeps the returned reference valid.
const nlohmann::json& ReadArray(platform::JsonRecordReader& reader, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& value = reader.Child(key);
    if (value.is_null()) {
        return empty;
    }
    if (!value.is_array()) {
        reader.Warn(std::string("'") + key + "' is not a list; nothing read");
        return empty;
    }
    return value;
}

// Names a row for the warnings, counting from 0: source "cfg", key "packs" and index 2 give "cfg
// packs[2]". Nested lists add to it, as in "cfg packs[2] rewards[0]".
std::string ItemSource(const std::string& source, const char* key, std::size_t index) {
    return source + " " + key + "[" + std::to_string(index) + "]";
}

// Writes out only when the value is a list of exactly two integers, so the caller's default
// survives otherwise. A missing key is silent. The order of the two numbers is not compared.
bool ReadPair(platform::JsonRecordReader& reader, const char* key, std::pair<int, int>& out) {
    const nlohmann::json& value = reader.Child(key);
    if (value.is_null()) {
        return false;
    }
    // The type and size are tested before the elements, because indexing a const JSON array past
    // its end is undefined.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer()) {
        reader.Warn(std::string("'") + key + "' is not [min, max]; default kept");
        return false;
    }
    out = {value[0].get<int>(), value[1].get<int>()};
    return true;
}

// NONE is refused even if it parses, since a row needs a real rarity. After a false result out may
// already have been written, so callers drop the row instead of using it.
bool ReadRarity(platform::JsonRecordReader& reader, const char* key, EStickerRarity& out) {
    std::string name;
    reader.Read(key, name);
    if (!StickerRarityExtensions::TryParse(name, out) || out == EStickerRarity::NONE) {
        reader.Warn(std::string("'") + key + "' " + name + " is not a sticker rarity");
        return false;
    }
    return true;
}

// Each reward is checked on its own, so one bad entry costs just that entry and the rest of the
// list is kept in order.
project::Rewards::RewardsCollectionData ReadRewards(platform::JsonRecordReader& reader,
                                                    const std::string& source) {
    project::Rewards::RewardDataList rewards;
    const nlohmann::json& list = ReadArray(reader, "rewards");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string itemSource = ItemSource(source, "rewards", i);
        platform::JsonRecordReader item(list[i], itemSource, "AlbumConfigsContainer");
        project::Rewards::RewardSheetData cell;
        std::string type;
        item.Read("type", type);
        item.Read("id", cell.id);
        item.Read("amount", cell.amount);
        if (!project::Rewards::RewardTypeExtensions::TryParse(type, cell.type)) {
            item.Warn("'type' " + type + " is not a reward type; reward skipped");
            continue;
        }
        try {
            // An empty result is dropped without a warning, while invalid_argument skips the
            // reward with one. Exceptions of other kinds are not caught here and would end the
            // whole load.
            if (auto reward = project::Rewards::RewardsSheetDataConverter::CreateRewardData(cell)) {
                rewards.push_back(std::move(reward));
            }
        } catch (const std::invalid_argument& failure) {
            item.Warn(std::string(failure.what()) + "; reward skipped");
        }
    }
    return project::Rewards::RewardsCollectionData(std::move(rewards));
}

// Like the other row loaders, it returns the row even when the id is missing; LoadList then drops
// rows whose id is empty.
AlbumGenData LoadAlbum(const nlohmann::json& json, const std::string& source) {
    AlbumGenData album;
    platform::JsonRecordReader reader(json, source, "AlbumConfigsContainer");
    reader.Read("id", album.Id);
    reader.Read("availableFromLevel", album.AvailableFromLevel);
    reader.Read("durationInDays", album.DurationInDays);
    reader.Read("stickerSetsCount", album.StickerSetsCount);
    reader.Read("startPackId", album.StartStickersPackId);
    reader.Read("dailyPackId", album.DailyStickersPackId);
    album.Rewards = ReadRewards(reader, source);
    return album;
}

StickersSetGenData LoadSetRow(const nlohmann::json& json, const std::string& source) {
    StickersSetGenData set;
    platform::JsonRecordReader reader(json, source, "AlbumConfigsContainer");
    reader.Read("id", set.Id);
    const nlohmann::json& counts = reader.Child("stickers");
    platform::JsonRecordReader countsReader(counts, source + " stickers", "AlbumConfigsContainer");
    // Walks the known rarities, not the keys in the JSON, so each set gets its entries in the same
    // order. A rarity absent from the JSON stays in the list with 0 stickers, and an unknown key
    // is never looked at.
    for (const EStickerRarity rarity : StickerRarities) {
        StickersData entry{rarity, 0};
        const std::string name = StickerRarityExtensions::MemberName(rarity);
        countsReader.Read(name.c_str(), entry.StickersCount);
        set.Stickers.push_back(entry);
    }
    set.Rewards = ReadRewards(reader, source);
    return set;
}

StickersPackGenData LoadPack(const nlohmann::json& json, const std::string& source) {
    StickersPackGenData pack;
    platform::JsonRecordReader reader(json, source, "AlbumConfigsContainer");
    reader.Read("id", pack.Id);
    reader.Read("styleId", pack.StyleId);
    (void)ReadPair(reader, "rolls", pack.RollsAmountRange);
    const nlohmann::json& rows = ReadArray(reader, "rewards");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        platform::JsonRecordReader row(rows[i], ItemSource(source, "rewards", i), "AlbumConfigsContainer");
        RewardData reward;
        // The rarity is the one required field. The others keep the defaults of RewardData when
        // they are missing.
        if (!ReadRarity(row, "rarity", reward.Rarity)) {
            continue;
        }
        row.Read("garantyNew", reward.GarantyNew);
        (void)ReadPair(row, "amount", reward.Amount);
        row.Read("weight", reward.Gacha.Weight);
        row.Read("pityTimer", reward.Gacha.PityTimer);
        pack.Rewards.push_back(reward);
    }
    return pack;
}

SafeData LoadSafe(const nlohmann::json& json, const std::string& source) {
    SafeData safe;
    platform::JsonRecordReader reader(json, source, "AlbumConfigsContainer");
    reader.Read("id", safe.Id);
    reader.Read("styleId", safe.StyleId);
    reader.Read("price", safe.Price);
    safe.Rewards = ReadRewards(reader, source);
    return safe;
}

// Reads a section whose rows have a string Id. Rows without an id are dropped, but duplicate ids
// are not detected. The index in the messages is the position in the JSON, so it still matches
// after rows were skipped.
template <class T, class LoadItem>
std::vector<T> LoadList(platform::JsonRecordReader& reader, const char* key, LoadItem load) {
    std::vector<T> items;
    const nlohmann::json& list = ReadArray(reader, key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        T item = load(list[i], ItemSource(reader.Source(), key, i));
        if (item.Id.empty()) {
            reader.Warn(std::string(key) + "[" + std::to_string(i) + "] has no id; skipped");
            continue;
        }
        items.push_back(std::move(item));
    }
    // Reached for a missing section, a value that is not a list, an empty list, and a list in
    // which no row had an id.
    if (items.empty()) {
        reader.Warn(std::string("'") + key + "' is empty");
    }
    return items;
}

}  // namespace

// The first album is the default, whereas the other containers fall back on their last row, so the
// order of the albums in the JSON matters.
const AlbumGenData& AlbumsGenDataContainer::DefaultAlbumGenData() const {
    if (_albums.empty()) {
        static const AlbumGenData none;
        platform::Log::Error("AlbumsGenDataContainer", "DefaultAlbumGenData", "there are no album rows");
        return none;
    }
    return _albums.front();
}

// An unknown id gives the default album after a warning. With no albums at all, an error follows
// and an empty record is returned.
const AlbumGenData& AlbumsGenDataContainer::GetData(std::string_view id) const {
    if (const AlbumGenData* album = FindById(_albums, id)) {
        return *album;
    }
    platform::Log::Warning("AlbumsGenDataContainer", "GetData",
                           "data with id " + std::string(id) + " not found, returning fallback");
    return DefaultAlbumGenData();
}

const AlbumGenData& AlbumsGenDataContainer::GetData(int index) const {
    // There is no fallback for a position: the index must be from 0 to AlbumsCount() - 1. The
    // assert disappears in builds with NDEBUG, and an index outside the range is then undefined.
    assert(index >= 0 && index < AlbumsCount() && "AlbumsGenDataContainer->GetData: index out of range");
    return _albums[static_cast<std::size_t>(index)];
}

bool StickersSetsGenDataContainer::HasData(std::string_view id) const {
    // Tells a real row from the substitute that GetData would return, without logging.
    return FindById(_stickersSets, id) != nullptr;
}

const StickersSetGenData& StickersSetsGenDataContainer::GetData(std::string_view id) const {
    if (const StickersSetGenData* set = FindById(_stickersSets, id)) {
        return *set;
    }
    platform::Log::Warning("StickersSetsCollectionConfig", "GetData",
                           "set with id " + std::string(id) + " not found, returning fallback");
    // The last set stands in for an unknown one, so moving the rows changes what callers get for a
    // wrong id.
    return LastOrEmpty(_stickersSets, "StickersSetsCollectionConfig", "GetData");
}

bool StickersPacksGenDataContainer::HasData(std::string_view packId) const {
    return FindById(_packs, packId) != nullptr;
}

const StickersPackGenData& StickersPacksGenDataContainer::GetData(std::string_view packId) const {
    if (const StickersPackGenData* pack = FindById(_packs, packId)) {
        return *pack;
    }
    platform::Log::Warning("AlbumStickersPacksConfig", "GetPack",
                           "data with id " + std::string(packId) + " not found, returning fallback");
    return LastOrEmpty(_packs, "AlbumStickersPacksConfig", "GetPack");
}

const StickersPacksByLevelWinsConfig::EntryData& StickersPacksByLevelWinsConfig::GetData(int index) const {
    // Must come before the modulo below, which would divide by 0 for an empty list.
    if (_entries.empty()) {
        return LastOrEmpty(_entries, "StickersPacksByLevelWinsConfig", "GetData");
    }
    const int count = EntriesCount();
    // Wraps any index into the list. With 4 entries, 5 gives 1; -1 has the remainder -1 in C++, so
    // adding the count gives 3, and the second modulo brings sums of 4 or more back into range.
    return _entries[static_cast<std::size_t>(((index % count) + count) % count)];
}

const SafeData& SafesDataContainer::GetData(std::string_view id) const {
    if (const SafeData* safe = FindById(_safes, id)) {
        return *safe;
    }
    platform::Log::Warning("SafesDataContainer", "GetData",
                           "data with id " + std::string(id) + " not found, returning fallback");
    return LastOrEmpty(_safes, "SafesDataContainer", "GetData");
}

// The first entry of a rarity wins. A rarity without an entry gets the last row's amount, with a
// warning.
const StickersDuplicatesConfig::EntryData& StickersDuplicatesConfig::GetEntry(EStickerRarity rarity) const {
    for (const EntryData& entry : _entries) {
        if (entry.Rarity == rarity) {
            return entry;
        }
    }
    platform::Log::Warning(
        "AlbumStickersDuplicatesConfig", "GetEntry",
        "No entry found for rarity " + StickerRarityExtensions::MemberName(rarity) + ", returning fallback");
    return LastOrEmpty(_entries, "AlbumStickersDuplicatesConfig", "GetEntry");
}

// The sections are independent: a missing list leaves its container empty after a warning, and
// reading goes on with the next one.
AlbumConfigsContainer AlbumConfigsContainer::Load(const nlohmann::json& json, std::string_view source) {
    AlbumConfigsContainer container;
    platform::JsonRecordReader reader(json, std::string(source), "AlbumConfigsContainer");
    container._albumsGenDataContainer.SetBalance(LoadList<AlbumGenData>(reader, "albums", LoadAlbum));
    const nlohmann::json& texts = reader.Child("albumCompletionTexts");
    // The texts are optional, so their absence is not reported and the container's localization
    // data is left as it was.
    if (!texts.is_null()) {
        platform::JsonRecordReader textsReader(texts, std::string(source) + " albumCompletionTexts",
                                               "AlbumConfigsContainer");
        project::Rewards::LocalizationData localization;
        textsReader.Read("title", localization.TitleLocalizedString);
        textsReader.Read("description", localization.DescriptionLocalizedString);
        container._albumsGenDataContainer.SetAlbumCompletionRewardsLocalizationData(std::move(localization));
    }
    container._stickersSetsGenDataContainer.SetBalance(
        LoadList<StickersSetGenData>(reader, "stickersSets", LoadSetRow));
    container._stickersPacksDataContainers.SetBalance(
        LoadList<StickersPackGenData>(reader, "packs", LoadPack));

    std::vector<Albums::StickersPacksByLevelWinsConfig::EntryData> entries;
    const nlohmann::json& wins = ReadArray(reader, "packsByWins");
    for (std::size_t i = 0; i < wins.size(); ++i) {
        platform::JsonRecordReader entry(wins[i], ItemSource(std::string(source), "packsByWins", i),
                                         "AlbumConfigsContainer");
        Albums::StickersPacksByLevelWinsConfig::EntryData data;
        entry.Read("wins", data.LevelWins);
        entry.Read("packId", data.RewardPackId);
        // A target below one win would pay its pack at every menu visit.
        if (data.LevelWins < 1) {
            entry.Warn("'wins' " + std::to_string(data.LevelWins) + " is below 1; entry skipped");
            continue;
        }
        // File order is kept because GetData finds these entries by position. A skipped entry
        // moves the later ones down by one.
        entries.push_back(std::move(data));
    }
    if (entries.empty()) {
        reader.Warn("'packsByWins' is empty");
    }
    container._stickersPacksByLevelWinsConfig.SetBalance(std::move(entries));

    container._safesDataContainer.SetBalance(LoadList<SafeData>(reader, "safes", LoadSafe));

    std::vector<Albums::StickersDuplicatesConfig::EntryData> duplicates;
    const nlohmann::json& duplicateRows = ReadArray(reader, "duplicates");
    for (std::size_t i = 0; i < duplicateRows.size(); ++i) {
        platform::JsonRecordReader entry(duplicateRows[i], ItemSource(std::string(source), "duplicates", i),
                                         "AlbumConfigsContainer");
        Albums::StickersDuplicatesConfig::EntryData data;
        if (!ReadRarity(entry, "rarity", data.Rarity)) {
            continue;
        }
        // A missing amount does not drop the row; it keeps the default of EntryData.
        entry.Read("stars", data.Amount);
        duplicates.push_back(data);
    }
    if (duplicates.empty()) {
        reader.Warn("'duplicates' is empty");
    }
    // The last row doubles as the substitute in GetEntry, so the order of the list has a meaning
    // here too.
    container._stickersDuplicatesConfig.SetBalance(std::move(duplicates));
    return container;
}

}  // namespace brevok::App::Albums
