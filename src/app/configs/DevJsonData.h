// The developer block every JSON data config carries: whether remote values are to be ignored,
// and a JSON view of the config with chosen fields removed.
//
// Its values come from the config asset ("_devJson", "_ignoreRemoteConfigInBuild",
// "_ignoreRemoteConfigInEditor"; all optional, defaults empty and false). There is no editor
// at run time, so the build flag is the one that counts. A value type; main thread only.
#pragma once

#include <span>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/configs/JsonDataHelper.h"

namespace app {

class DevJsonData {
public:
    DevJsonData() = default;
    DevJsonData(std::string devJson, bool ignoreRemoteConfigInBuild, bool ignoreRemoteConfigInEditor)
        : _devJson(std::move(devJson)),
          _ignoreRemoteConfigInBuild(ignoreRemoteConfigInBuild),
          _ignoreRemoteConfigInEditor(ignoreRemoteConfigInEditor) {}

    // The developer JSON view.
    [[nodiscard]] const std::string& DevJson() const { return _devJson; }
    // True when the config keeps its own values instead of remote ones.
    [[nodiscard]] bool IsIgnoreRemoteConfig() const { return _ignoreRemoteConfigInBuild; }

    // Sets the view to the JSON of record (indented when pretty) without the excludeFields
    // members; a missing record gives the empty text.
    template <class Record>
    void ToJson(const Record* record, bool pretty, std::span<const std::string> excludeFields) {
        if (record == nullptr) {
            _devJson.clear();
            return;
        }
        std::string json = nlohmann::json(*record).dump(pretty ? 4 : -1, ' ', false,
                                                        nlohmann::json::error_handler_t::replace);
        _devJson = JsonDataHelper::RemoveDevFieldsFromJson(json, excludeFields);
    }

    friend void to_json(nlohmann::json& out, const DevJsonData& data);
    friend void from_json(const nlohmann::json& in, DevJsonData& data);

private:
    std::string _devJson;
    bool _ignoreRemoteConfigInBuild = false;
    bool _ignoreRemoteConfigInEditor = false;
};

}  // namespace app
