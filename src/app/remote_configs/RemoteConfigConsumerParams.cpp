/*
 * Reads the list of storages and their default records from JSON, checking that ids and keys are
 * unique. TryLoadList builds a local list and carries on past a bad entry, so one run reports as
 * many problems as it can. The caller's vector is replaced only if no error was found; unknown
 * keys are just warnings.
 */
#include "app/remote_configs/RemoteConfigConsumerParams.h"

#include <set>

#include "app/remote_configs/RemoteConfigsStorageJson.h"
#include "platform/core/Log.h"

namespace Quenby::RemoteConfigs {
namespace {

using Json = nlohmann::ordered_json;

void Fail(std::string_view source, const std::string& text) {
    platform::Log::Error("RemoteConfigConsumerParams", "TryLoadList", std::string(source) + ": " + text);
}

// Adds one typed list to the key set shared by the whole load and notes each key already there. A
// key declared three times is noted twice, each time with the storage that repeated it.
template <class Element>
void CollectKeys(const std::vector<Element>& elements, const std::string& id,
                 std::set<std::string, std::less<>>& keys, std::vector<std::string>& repeated) {
    for (const Element& element : elements) {
        if (!keys.insert(element.Key()).second) {
            repeated.push_back("'" + element.Key() + "' (storage '" + id + "')");
        }
    }
}

}  // namespace

bool RemoteConfigConsumerParams::TryLoadList(const Json& list, std::string_view source,
                                             std::vector<RemoteConfigConsumerParams>& consumers) {
    if (!list.is_array()) {
        Fail(source, "the storage list is not an array");
        return false;
    }
    std::vector<RemoteConfigConsumerParams> read;
    std::set<std::string, std::less<>> ids;
    std::set<std::string, std::less<>> keys;
    std::vector<std::string> repeated;
    bool ok = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string where = "storage " + std::to_string(i);
        // A non-object entry gets end() here, and the first test below rejects it before the
        // iterator is compared or read.
        auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (!entry.is_object() || id == entry.end() || !id->is_string() || id->get<std::string>().empty()) {
            Fail(source, where + " has no text \"id\"");
            ok = false;
            continue;
        }
        RemoteConfigConsumerParams consumer;
        consumer.Id = id->get<std::string>();
        // There is no continue here, so the defaults of a repeated storage are still checked. If
        // it is an exact copy, its keys are reported as repeated as well.
        if (!ids.insert(consumer.Id).second) {
            Fail(source, "storage id '" + consumer.Id + "' declared twice");
            ok = false;
        }
        std::string error;
        auto defaults = entry.find("default");
        // With no "default" member the parser is not called and error stays empty, which selects
        // the "no default record" text below.
        if (defaults == entry.end() ||
            !RemoteConfigsStorageJson::TryFromJson(*defaults, consumer.Default, &error)) {
            Fail(source,
                 "storage '" + consumer.Id + "': " + (error.empty() ? "no \"default\" record" : error));
            ok = false;
            continue;
        }
        for (const auto& [name, value] : entry.items()) {
            if (name != "id" && name != "default") {
                platform::Log::Warning("RemoteConfigConsumerParams", "TryLoadList",
                                       std::string(source) + ": storage '" + consumer.Id +
                                           "': unknown key '" + name + "' skipped");
            }
        }
        // The four value types share one key set, so a bool "a" in one storage clashes with an int
        // "a" in another, or in the same one.
        CollectKeys(consumer.Default.BoolElements, consumer.Id, keys, repeated);
        CollectKeys(consumer.Default.IntElements, consumer.Id, keys, repeated);
        CollectKeys(consumer.Default.FloatElements, consumer.Id, keys, repeated);
        CollectKeys(consumer.Default.StringElements, consumer.Id, keys, repeated);
        // Moved last, because the calls above still read the consumer's id and elements.
        read.push_back(std::move(consumer));
    }
    // The service keeps one key map for all storages, so a repeated key would fail every fetch.
    for (const std::string& key : repeated) {
        Fail(source, "key " + key + " is declared more than once");
        ok = false;
    }
    if (!ok) {
        return false;
    }
    // Replaces the caller's list rather than appending to it. An empty array counts as success and
    // leaves the list empty.
    consumers = std::move(read);
    return true;
}

}  // namespace Quenby::RemoteConfigs
