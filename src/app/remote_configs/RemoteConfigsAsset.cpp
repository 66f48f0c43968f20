/*
 * Turns the shipped JSON into storage declarations and provider settings. TryLoadShipped gathers
 * the file text and the packed balance pages and passes both to TryLoad, which works in stages:
 * check the shape, merge the pages into the parsed JSON, then read the declarations from the
 * merged result. Because the merge comes first, pages go through the same checks as authored
 * defaults. The result is assembled in a local object and moved to the caller only at the end.
 */
#include "app/remote_configs/RemoteConfigsAsset.h"

#include <fstream>
#include <sstream>

#include "app/balance/ShippedBalanceSheets.h"
#include "app/remote_configs/RemoteConfigsValidator.h"
#include "app/remote_configs/VersionStringAttribute.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Quenby::RemoteConfigs {
namespace {

using Json = nlohmann::ordered_json;

// The field names must match the element records that the storage reader expects, since these
// objects are read together with authored ones.
Json StringElementJson(const std::string& key, const std::string& text) {
    Json element = Json::object();
    element["_key"] = key;
    element["_value"] = text;
    return element;
}

}  // namespace

bool RemoteConfigsAsset::TryLoad(std::string_view text, std::string_view source,
                                 const std::vector<std::pair<std::string, std::string>>& balancePages,
                                 RemoteConfigsAsset& out) {
    // Checked on the raw text, so overly nested content is refused before it is parsed.
    if (platform::Json::NestsDeeperThan(text)) {
        platform::Log::Error("RemoteConfigsAsset", "TryLoad",
                             std::string(source) + ": nested deeper than " +
                                 std::to_string(platform::Json::MaxDepth) + " levels");
        return false;
    }
    Json json = platform::Json::Read<Json>(text);
    // The order matters: the array test indexes the JSON, which is valid only once it is known to
    // be an object containing the key.
    if (json.is_discarded() || !json.is_object() || !json.contains("storages") ||
        !json["storages"].is_array()) {
        platform::Log::Error("RemoteConfigsAsset", "TryLoad",
                             std::string(source) + ": no \"storages\" array");
        return false;
    }
    // Unknown top-level keys are only reported; loading goes on.
    for (const auto& [name, value] : json.items()) {
        if (name != "storages" && name != "cloud_provider") {
            platform::Log::Warning("RemoteConfigsAsset", "TryLoad",
                                   std::string(source) + ": unknown key '" + name + "' skipped");
        }
    }
    Json& storages = json["storages"];
    Json* balance = nullptr;
    for (Json& storage : storages) {
        if (storage.is_object() && storage.value("id", std::string()) == "balance") {
            balance = &storage;
        }
    }
    if (!balancePages.empty() && balance == nullptr) {
        // The pointer is taken after push_back, since growing the array can move its elements.
        storages.push_back(Json{{"id", "balance"}, {"default", Json::object()}});
        balance = &storages.back();
    }
    if (balance != nullptr) {
        // Indexing creates a missing "default" as null, which the next check turns into an object;
        // a default of another type is replaced too, dropping its content.
        Json& defaults = (*balance)["default"];
        if (!defaults.is_object()) {
            defaults = Json::object();
        }
        if (!defaults.contains("_stringElements") || !defaults["_stringElements"].is_array()) {
            defaults["_stringElements"] = Json::array();
        }
        // Pages are appended without looking for an existing key, so a page key that the file
        // already declares becomes a duplicate and TryLoadList refuses the list.
        for (const auto& [key, page] : balancePages) {
            defaults["_stringElements"].push_back(StringElementJson(key, page));
        }
    }
    // Failures below return with only this local filled, which leaves out untouched.
    RemoteConfigsAsset read;
    if (!RemoteConfigConsumerParams::TryLoadList(storages, source, read.Consumers)) {
        return false;
    }
    // An authored minimum that is no version would let every saved set pass; it is reported, not refused.
    for (const RemoteConfigConsumerParams& consumer : read.Consumers) {
        for (const StringElement& element : consumer.Default.StringElements) {
            if (element.Key() == RemoteConfigsValidator::MinAppVersionKey) {
                (void)VersionStringAttribute::Check(element.Value(), source, element.Key());
            }
        }
    }
    // The section is optional; without it CloudProvider keeps its default-constructed settings.
    if (json.contains("cloud_provider")) {
        read.CloudProvider.Load(json["cloud_provider"], source);
    }
    out = std::move(read);
    return true;
}

bool RemoteConfigsAsset::TryLoadShipped(const std::filesystem::path& assetsFolder, RemoteConfigsAsset& out) {
    const std::filesystem::path path = assetsFolder / "configs" / "remote_configs.json";
    // Binary mode passes the bytes on without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        platform::Log::Error("RemoteConfigsAsset", "TryLoadShipped", "cannot read '" + path.string() + "'");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::pair<std::string, std::string>> pages;
    for (const BalanceSheets::ShippedBalancePage& page : BalanceSheets::ShippedBalancePages()) {
        // Key and text are copied into owned strings, so pages does not depend on the packed data.
        pages.emplace_back(page.Key, page.Text);
    }
    return TryLoad(text.str(), path.string(), pages, out);
}

}  // namespace Quenby::RemoteConfigs
