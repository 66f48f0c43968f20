// The saved state of the current album: its generation row, number, start time, sets, packs-by-wins
// progress, last daily pack, and the start-pack, reward and expiry flags.
//
// The set list is held by reference, and each set holds its stickers by reference: a copy of an
// album (the controller's snapshots, the copies flows keep) sees every set and sticker flag changed
// through any other copy. The album's own fields (number, dates, flags, packs-by-wins) are copied
// and reach the current album only through AlbumsCurrentRuntimeDataController. DeepCopy gives an
// album that shares nothing, for a snapshot that must not move (the pack opening's "before").
//
// Saved as JSON of the field names; the start time only through its text "_startTimestampString"
// ("2025-03-14 09:26:53Z", the local wall clock written as it is). A text that does not parse loads
// as the minimum date-time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "albums/core/data/StickersSetRuntimeData.h"
#include "app/time/DateTime.h"

namespace brevok::App::Albums {

// Progress of packs earned by campaign wins.
struct StickersPacksByLevelWinsRuntimeData {
    int EntryIndex = 0;
    int WinsCounter = 0;
    int ShowWinsCounter = 0;
    bool IsRewardClaimed = false;

    friend bool operator==(const StickersPacksByLevelWinsRuntimeData&,
                           const StickersPacksByLevelWinsRuntimeData&) = default;
};

// When the last daily pack was issued, as the saved date-time text.
struct AlbumDailyPackData {
    std::string _lastDailyPackIssueDateSerialized;

    // The parsed text; the minimum date-time when it does not parse.
    [[nodiscard]] app::DateTime LastDailyPackIssueDate() const;
    void SetLastDailyPackIssueDate(const app::DateTime& dateTime);

    friend bool operator==(const AlbumDailyPackData&, const AlbumDailyPackData&) = default;
};

class AlbumRuntimeData {
public:
    // The empty album: no gen id, number 0, the minimum start, no sets (a list of its own).
    AlbumRuntimeData();
    AlbumRuntimeData(std::string genId, int number, const app::DateTime& startTimestamp,
                     std::vector<StickersSetRuntimeData> stickersSets,
                     StickersPacksByLevelWinsRuntimeData packsByWins, std::string lastDailyPackIssueDate,
                     bool isStartPackGranted, bool isRewardClaimed, bool isExpired);

    std::string GenId;
    int Number = 0;
    StickersPacksByLevelWinsRuntimeData PacksByWins;
    AlbumDailyPackData DailyPackData;
    bool IsStartPackGranted = false;
    bool IsRewardClaimed = false;
    bool IsExpired = false;

    [[nodiscard]] const app::DateTime& StartTimestamp() const { return _startTimestamp; }
    // Also refreshes the saved text.
    void SetStartTimestamp(const app::DateTime& startTimestamp);
    [[nodiscard]] const std::string& StartTimestampString() const { return _startTimestampString; }

    // The shared set list; a change through it is seen by every copy of this album.
    [[nodiscard]] std::vector<StickersSetRuntimeData>& StickersSets() const { return *_stickersSets; }

    // The first set of that id; throws std::invalid_argument "AlbumRuntimeData->GetSetData: Set with
    // id '{setId}' not found in album with gen id '{GenId}'" when there is none.
    [[nodiscard]] StickersSetRuntimeData& GetSetData(std::string_view setId) const;
    // The first set of that id; null when there is none.
    [[nodiscard]] StickersSetRuntimeData* FindSetData(std::string_view setId) const;
    // Set a flag of the set (or its sticker) found as GetSetData finds it, with its errors.
    void SetSetRewardClaimedState(std::string_view setId, bool isClaimed) const;
    void SetStickerUnlockedState(std::string_view setId, std::string_view stickerId, bool isUnlocked) const;
    void SetStickerViewedState(std::string_view setId, std::string_view stickerId, bool isViewed) const;

    // Unlocked stickers over all sets, and all stickers.
    [[nodiscard]] int UnlockedStickersCount() const;
    [[nodiscard]] int StickersCount() const;

    // A gen id, at least one set and every set valid.
    [[nodiscard]] bool IsValid() const;

    // A copy that shares no set or sticker list with this album.
    [[nodiscard]] AlbumRuntimeData DeepCopy() const;
    // Every field and every set and sticker value equal (not necessarily the same lists).
    [[nodiscard]] bool HasSameValues(const AlbumRuntimeData& other) const;

    // {"GenId", "Number", "StickersSets", "PacksByWins", "DailyPackData", "IsStartPackGranted",
    // "IsRewardClaimed", "IsExpired", "_startTimestampString"}; from_json restores the start time from
    // its text.
    friend void to_json(nlohmann::ordered_json& json, const AlbumRuntimeData& data);
    friend void from_json(const nlohmann::ordered_json& json, AlbumRuntimeData& data);

private:
    std::shared_ptr<std::vector<StickersSetRuntimeData>> _stickersSets;
    app::DateTime _startTimestamp;
    std::string _startTimestampString;
};

void to_json(nlohmann::ordered_json& json, const StickersPacksByLevelWinsRuntimeData& data);
void from_json(const nlohmann::ordered_json& json, StickersPacksByLevelWinsRuntimeData& data);
void to_json(nlohmann::ordered_json& json, const AlbumDailyPackData& data);
void from_json(const nlohmann::ordered_json& json, AlbumDailyPackData& data);

}  // namespace brevok::App::Albums
