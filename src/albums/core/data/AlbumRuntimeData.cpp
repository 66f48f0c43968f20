/*
 * Implements the album's state as plain fields plus a set list behind a shared pointer, with its
 * lookups, counts, copying, comparison and JSON form. Flag setters find their set through
 * GetSetData and write into the shared list, which is why they can be const. The start time is
 * kept both as a value and as text; the value is what gets compared and saved, and the text is
 * what gets loaded. Loading goes through ParseLocal, so a damaged date becomes the minimum
 * date-time and does not fail the load.
 */
#include "albums/core/data/AlbumRuntimeData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/time/DateTimeExtensions.h"

namespace brevok::App::Albums {
namespace {

// Saved texts hold the device's wall clock, so a parsed value is local time.
app::DateTime ParseLocal(const std::string& text) {
    app::DateTime parsed = app::DateTime::MinValue();
    if (!app::DateTimeExtensions::TryParseFromSerializableString(text, parsed)) {
        return app::DateTime::MinValue();
    }
    // Only the kind is replaced and the ticks stay, so no time zone shift is applied: "2025-03-14
    // 09:26:53Z" becomes 09:26:53 local time on any device.
    return app::DateTime(parsed.Ticks(), app::DateTimeKind::Local);
}

}  // namespace

// Parsed again at each call, since only the text is stored.
app::DateTime AlbumDailyPackData::LastDailyPackIssueDate() const {
    return ParseLocal(_lastDailyPackIssueDateSerialized);
}

void AlbumDailyPackData::SetLastDailyPackIssueDate(const app::DateTime& dateTime) {
    _lastDailyPackIssueDateSerialized = app::DateTimeExtensions::ToSerializableString(dateTime);
}

// The text is built from _startTimestamp, which is declared before it and so is already
// initialised here. Swapping the two members in the class would read an unset value.
AlbumRuntimeData::AlbumRuntimeData()
    : _stickersSets(std::make_shared<std::vector<StickersSetRuntimeData>>()),
      _startTimestampString(app::DateTimeExtensions::ToSerializableString(_startTimestamp)) {}

// The set vector is moved into a new list, so this album shares no list with the caller's vector.
// The daily pack text is stored as given, without a parse.
AlbumRuntimeData::AlbumRuntimeData(std::string genId, int number, const app::DateTime& startTimestamp,
                                   std::vector<StickersSetRuntimeData> stickersSets,
                                   StickersPacksByLevelWinsRuntimeData packsByWins,
                                   std::string lastDailyPackIssueDate, bool isStartPackGranted,
                                   bool isRewardClaimed, bool isExpired)
    : GenId(std::move(genId)),
      Number(number),
      PacksByWins(packsByWins),
      DailyPackData{std::move(lastDailyPackIssueDate)},
      IsStartPackGranted(isStartPackGranted),
      IsRewardClaimed(isRewardClaimed),
      IsExpired(isExpired),
      _stickersSets(std::make_shared<std::vector<StickersSetRuntimeData>>(std::move(stickersSets))),
      _startTimestamp(startTimestamp),
      _startTimestampString(app::DateTimeExtensions::ToSerializableString(startTimestamp)) {}

// Value and text must change together, as StartTimestampString returns the stored text without
// rebuilding it.
void AlbumRuntimeData::SetStartTimestamp(const app::DateTime& startTimestamp) {
    _startTimestamp = startTimestamp;
    _startTimestampString = app::DateTimeExtensions::ToSerializableString(startTimestamp);
}

// The pointer leads into the shared vector: writes through it reach every album copy that shares
// the list, and it dangles once that vector reallocates.
StickersSetRuntimeData* AlbumRuntimeData::FindSetData(std::string_view setId) const {
    for (StickersSetRuntimeData& set : *_stickersSets) {
        if (set.SetId == setId) {
            return &set;
        }
    }
    return nullptr;
}

StickersSetRuntimeData& AlbumRuntimeData::GetSetData(std::string_view setId) const {
    StickersSetRuntimeData* set = FindSetData(setId);
    if (set == nullptr) {
        throw std::invalid_argument("AlbumRuntimeData->GetSetData: Set with id '" + std::string(setId) +
                                    "' not found in album with gen id '" + GenId + "'");
    }
    return *set;
}

// Throws before anything is written when the set is unknown.
void AlbumRuntimeData::SetSetRewardClaimedState(std::string_view setId, bool isClaimed) const {
    GetSetData(setId).IsRewardClaimed = isClaimed;
}

void AlbumRuntimeData::SetStickerUnlockedState(std::string_view setId, std::string_view stickerId,
                                               bool isUnlocked) const {
    GetSetData(setId).SetStickerUnlockedState(stickerId, isUnlocked);
}

void AlbumRuntimeData::SetStickerViewedState(std::string_view setId, std::string_view stickerId,
                                             bool isViewed) const {
    GetSetData(setId).SetStickerViewedState(stickerId, isViewed);
}

// Recounted over all sets at each call, so there is no total to keep in step with the flags: sets
// with 3 and 5 unlocked stickers give 8.
int AlbumRuntimeData::UnlockedStickersCount() const {
    int count = 0;
    for (const StickersSetRuntimeData& set : *_stickersSets) {
        count += set.UnlockedStickersCount();
    }
    return count;
}

int AlbumRuntimeData::StickersCount() const {
    int count = 0;
    for (const StickersSetRuntimeData& set : *_stickersSets) {
        count += set.StickersCount();
    }
    return count;
}

// The check for an empty list is needed on its own, because all_of is true for an empty range.
bool AlbumRuntimeData::IsValid() const {
    return !GenId.empty() && !_stickersSets->empty() &&
           std::all_of(_stickersSets->begin(), _stickersSets->end(),
                       [](const StickersSetRuntimeData& set) { return set.IsValid(); });
}

AlbumRuntimeData AlbumRuntimeData::DeepCopy() const {
    // This copy still shares the set list with the original until the pointer is replaced below.
    AlbumRuntimeData copy = *this;
    std::vector<StickersSetRuntimeData> sets;
    sets.reserve(_stickersSets->size());
    for (const StickersSetRuntimeData& set : *_stickersSets) {
        // Copying the vector alone would not be enough: a plainly copied set still refers to the
        // same stickers, so each set makes its own deep copy.
        sets.push_back(set.DeepCopy());
    }
    copy._stickersSets = std::make_shared<std::vector<StickersSetRuntimeData>>(std::move(sets));
    return copy;
}

// The start is compared by value, not by its text.
bool AlbumRuntimeData::HasSameValues(const AlbumRuntimeData& other) const {
    if (GenId != other.GenId || Number != other.Number || !(PacksByWins == other.PacksByWins) ||
        !(DailyPackData == other.DailyPackData) || IsStartPackGranted != other.IsStartPackGranted ||
        IsRewardClaimed != other.IsRewardClaimed || IsExpired != other.IsExpired ||
        _startTimestamp != other._startTimestamp || _stickersSets->size() != other._stickersSets->size()) {
        return false;
    }
    // Sets are compared by position, so the same sets in another order count as different. The
    // equal sizes checked above keep the index valid in both lists.
    for (std::size_t i = 0; i < _stickersSets->size(); ++i) {
        if (!(*_stickersSets)[i].HasSameValues((*other._stickersSets)[i])) {
            return false;
        }
    }
    return true;
}

// The key names are the saved format: renaming one makes older saves load that field as its
// default.
void to_json(nlohmann::ordered_json& json, const StickersPacksByLevelWinsRuntimeData& data) {
    json = nlohmann::ordered_json::object();
    json["EntryIndex"] = data.EntryIndex;
    json["WinsCounter"] = data.WinsCounter;
    json["ShowWinsCounter"] = data.ShowWinsCounter;
    json["IsRewardClaimed"] = data.IsRewardClaimed;
}

// A missing key takes the default, but a key that holds a value of an unconvertible type, such as
// a text for WinsCounter, makes value() throw.
void from_json(const nlohmann::ordered_json& json, StickersPacksByLevelWinsRuntimeData& data) {
    data.EntryIndex = json.value("EntryIndex", 0);
    data.WinsCounter = json.value("WinsCounter", 0);
    data.ShowWinsCounter = json.value("ShowWinsCounter", 0);
    data.IsRewardClaimed = json.value("IsRewardClaimed", false);
}

void to_json(nlohmann::ordered_json& json, const AlbumDailyPackData& data) {
    json = nlohmann::ordered_json::object();
    json["_lastDailyPackIssueDateSerialized"] = data._lastDailyPackIssueDateSerialized;
}

void from_json(const nlohmann::ordered_json& json, AlbumDailyPackData& data) {
    data._lastDailyPackIssueDateSerialized = json.value("_lastDailyPackIssueDateSerialized", std::string());
}

void to_json(nlohmann::ordered_json& json, const AlbumRuntimeData& data) {
    json = nlohmann::ordered_json::object();
    json["GenId"] = data.GenId;
    json["Number"] = data.Number;
    // Written through the set type's own to_json, as the two nested records below are through
    // theirs.
    json["StickersSets"] = data.StickersSets();
    json["PacksByWins"] = data.PacksByWins;
    json["DailyPackData"] = data.DailyPackData;
    json["IsStartPackGranted"] = data.IsStartPackGranted;
    json["IsRewardClaimed"] = data.IsRewardClaimed;
    json["IsExpired"] = data.IsExpired;
    // The text is refreshed right before writing, so it always matches the start time.
    json["_startTimestampString"] = app::DateTimeExtensions::ToSerializableString(data._startTimestamp);
}

void from_json(const nlohmann::ordered_json& json, AlbumRuntimeData& data) {
    // Sets are read into a local first, so an exception from a malformed set leaves data
    // unchanged. A missing or non-array entry gives an empty list, which IsValid later refuses.
    std::vector<StickersSetRuntimeData> sets;
    if (json.contains("StickersSets") && json.at("StickersSets").is_array()) {
        sets = json.at("StickersSets").get<std::vector<StickersSetRuntimeData>>();
    }
    // Starts from the empty album so that nothing of the previous content survives where a key is
    // absent.
    data = AlbumRuntimeData();
    data.GenId = json.value("GenId", std::string());
    data.Number = json.value("Number", 0);
    // A new list is attached and the old one is not edited, so copies that shared the old list
    // keep their sets.
    data._stickersSets = std::make_shared<std::vector<StickersSetRuntimeData>>(std::move(sets));
    // A missing or non-object entry keeps the defaults of the empty album.
    if (json.contains("PacksByWins") && json.at("PacksByWins").is_object()) {
        data.PacksByWins = json.at("PacksByWins").get<StickersPacksByLevelWinsRuntimeData>();
    }
    if (json.contains("DailyPackData") && json.at("DailyPackData").is_object()) {
        data.DailyPackData = json.at("DailyPackData").get<AlbumDailyPackData>();
    }
    data.IsStartPackGranted = json.value("IsStartPackGranted", false);
    data.IsRewardClaimed = json.value("IsRewardClaimed", false);
    data.IsExpired = json.value("IsExpired", false);
    data._startTimestampString = json.value("_startTimestampString", std::string());
    // Must follow the line that reads the text. When the text does not parse, it is kept as read
    // while the start becomes the minimum; the next save writes the minimum's text.
    data._startTimestamp = ParseLocal(data._startTimestampString);
}

}  // namespace brevok::App::Albums
