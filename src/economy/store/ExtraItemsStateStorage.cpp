/*
 * Keeps the claimed index of each group together with the day they count for, and mirrors both
 * into one JSON string in the settings store. Load checks the saved text and takes it over whole
 * or not at all; the changing methods edit the list in memory and then call Write, which saves the
 * complete record again.
 */
#include "economy/store/ExtraItemsStateStorage.h"

#include <set>

#include <nlohmann/json.hpp>

#include "app/time/DateTimeExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::Store {
namespace {

// Returns false so that Load can log and leave in a single statement.
bool Refuse(const std::string& why) {
    platform::Log::Error("ExtraItemsStateStorage", "Load", why + "; a fresh cycle starts");
    return false;
}

}  // namespace

bool ExtraItemsStateStorage::Load(const app::DateTime& cycleDate,
                                  const std::function<int(std::string_view)>& itemCount) {
    // Set before any check, so each refusal below leaves an empty state for the given day. The
    // parsed values stay in locals until the whole record has passed.
    _cycleDate = cycleDate;
    _groups.clear();
    const std::string text = _store.GetString(Key);
    if (text.empty()) {
        Write();
        return true;
    }
    nlohmann::json json;
    // The order of the tests matters: contains comes before the index operator, which on a
    // non-const nlohmann object would insert a missing key.
    if (!platform::Json::TryParse(text, json, Key) || !json.is_object() || !json.contains("Groups") ||
        !json["Groups"].is_array()) {
        return Refuse("Extra items state has incompatible content");
    }
    app::DateTime saved;
    if (!json.contains("CycleDate") || !json["CycleDate"].is_string() ||
        !app::DateTimeExtensions::TryParseFromSerializableString(json["CycleDate"].get<std::string>(),
                                                                 saved)) {
        return Refuse("Extra items state has invalid cycle date");
    }
    std::vector<GroupState> groups;
    std::set<std::string, std::less<>> seen;
    for (const auto& entry : json["Groups"]) {
        // Here entry is const, and nlohmann's const index operator requires the key to exist, so
        // contains has to come first again. An index saved as 1.0 is refused because it is not an
        // integer.
        if (!entry.is_object() || !entry.contains("GroupId") || !entry["GroupId"].is_string() ||
            !entry.contains("ClaimedIndex") || !entry["ClaimedIndex"].is_number_integer()) {
            return Refuse("Extra items state has incompatible content");
        }
        GroupState state{entry["GroupId"].get<std::string>(), entry["ClaimedIndex"].get<int>()};
        // Groups and indexes are checked against the config only for a record of the same day. An
        // older one may name groups since removed; its date is kept, and the caller sees from it
        // that a reset is due.
        if (saved == cycleDate) {
            const int count = itemCount(state.GroupId);
            if (count < 0) {
                return Refuse("Extra items group with id " + state.GroupId + " is not configured");
            }
            // An index equal to the count is valid and means everything is claimed: with 3 items,
            // 0 to 3 pass and 4 is refused.
            if (state.ClaimedIndex < 0 || state.ClaimedIndex > count) {
                return Refuse("Extra items group " + state.GroupId + " has invalid claimed index " +
                              std::to_string(state.ClaimedIndex));
            }
            if (!seen.insert(state.GroupId).second) {
                return Refuse("Extra items state contains duplicate group " + state.GroupId);
            }
        }
        groups.push_back(std::move(state));
    }
    _cycleDate = saved;
    _groups = std::move(groups);
    return true;
}

int ExtraItemsStateStorage::GetClaimedIndex(std::string_view groupId) const {
    for (const GroupState& group : _groups) {
        if (group.GroupId == groupId) {
            return group.ClaimedIndex;
        }
    }
    return -1;
}

bool ExtraItemsStateStorage::SetClaimedIndex(std::string_view groupId, int index) {
    for (GroupState& group : _groups) {
        if (group.GroupId == groupId) {
            // The index is not range-checked here; keeping it between 0 and the item count is up
            // to the caller.
            group.ClaimedIndex = index;
            Write();
            return true;
        }
    }
    return false;
}

void ExtraItemsStateStorage::EnsureGroup(std::string_view groupId) {
    // A present group keeps its index and causes no write, so repeated calls do no harm.
    if (GetClaimedIndex(groupId) >= 0) {
        return;
    }
    _groups.push_back({std::string(groupId), 0});
    Write();
}

void ExtraItemsStateStorage::Reset(const app::DateTime& cycleDate, const std::vector<std::string>& groupIds) {
    _cycleDate = cycleDate;
    // Old groups are dropped, not just set to 0, so ids no longer passed in vanish from the
    // record. It is saved once, after the list is complete.
    _groups.clear();
    for (const std::string& id : groupIds) {
        _groups.push_back({id, 0});
    }
    Write();
}

void ExtraItemsStateStorage::Write() {
    // The ordered type keeps the keys in the order they are set here, with the date ahead of the
    // groups.
    nlohmann::ordered_json json;
    json["CycleDate"] = app::DateTimeExtensions::ToSerializableString(_cycleDate);
    json["Groups"] = nlohmann::ordered_json::array();
    for (const GroupState& group : _groups) {
        json["Groups"].push_back({{"GroupId", group.GroupId}, {"ClaimedIndex", group.ClaimedIndex}});
    }
    _store.SetString(Key, json.dump());
}

}  // namespace brevok::Store
