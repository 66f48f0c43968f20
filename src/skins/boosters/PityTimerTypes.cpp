/*
 * Finds items and counters by id and converts a pool's counters to and from their stored JSON
 * text. The lookups are linear scans where the first match wins. ToJson writes the shape that
 * TryFromJson demands, so a key changed in one must change in the other, and records already saved
 * under the old key would then be refused.
 */
#include "skins/boosters/PityTimerTypes.h"

#include <nlohmann/json.hpp>

#include "platform/store/Json.h"

namespace brevok::Boosters {

int PityOpenRequest::IndexOfId(std::string_view id) const {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<CounterEntry> PityStateSnapshot::GetCounterById(std::string_view id) const {
    for (const auto& entry : _counterEntries) {
        if (entry->Id() == id) {
            return entry;
        }
    }
    return std::make_shared<CounterEntry>(std::string(id), 0);
}

std::string PityStateSnapshot::ToJson() const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& entry : _counterEntries) {
        entries.push_back({{"_id", entry->Id()}, {"_value", entry->Value()}});
    }
    nlohmann::ordered_json json;
    json["_counterEntries"] = std::move(entries);
    return json.dump();
}

bool PityStateSnapshot::TryFromJson(std::string_view text, PityStateSnapshot& out, std::string& error) {
    // Measured on the raw text, so a record nested too deeply is turned away before it is parsed.
    if (platform::Json::NestsDeeperThan(text)) {
        error = "the record nests too deeply";
        return false;
    }
    nlohmann::json json = platform::Json::Read(text);
    // The order of these tests matters: indexing a non-const json by key adds the key if it is
    // missing and throws on a value such as a string.
    if (json.is_discarded() || !json.is_object() || !json.contains("_counterEntries") ||
        !json["_counterEntries"].is_array()) {
        error = "the record is not a pity state";
        return false;
    }
    // Entries gather in a local snapshot, so one bad entry rejects the whole record: a good entry
    // followed by one whose _value is the text "3" or the number 2.5 yields false and no counters.
    PityStateSnapshot snapshot;
    for (const auto& entry : json["_counterEntries"]) {
        if (!entry.is_object() || !entry.contains("_id") || !entry["_id"].is_string() ||
            !entry.contains("_value") || !entry["_value"].is_number_integer()) {
            error = "a counter entry is malformed";
            return false;
        }
        snapshot._counterEntries.push_back(
            std::make_shared<CounterEntry>(entry["_id"].get<std::string>(), entry["_value"].get<int>()));
    }
    out = std::move(snapshot);
    return true;
}

CounterEntry* PityOpenContext::GetPityCounterById(std::string_view id) const {
    for (const auto& counter : ItemCounters) {
        if (counter->Id() == id) {
            return counter.get();
        }
    }
    return nullptr;
}

int PityOpenContext::GetPityCountById(std::string_view id) const {
    const CounterEntry* counter = GetPityCounterById(id);
    return counter == nullptr ? 0 : counter->Value();
}

}  // namespace brevok::Boosters
