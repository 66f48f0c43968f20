// A storage's declaration: its id and the defaults that declare every key it will ever hold.
//
// Content form of a list: [{"id": "ui", "default": <storage record, see RemoteConfigsStorageJson.h>}, ...].
// Loading checks the whole list: an id or a key declared twice (across all storages and kinds) is an
// error, logged with the source name, and the list is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/remote_configs/RemoteConfigsStorage.h"

namespace Quenby::RemoteConfigs {

struct RemoteConfigConsumerParams {
    std::string Id;
    RemoteConfigsStorage Default;

    // Reads a list of declarations; source names it in log lines. On failure consumers is unchanged
    // and every problem has been logged.
    [[nodiscard]] static bool TryLoadList(const nlohmann::ordered_json& list, std::string_view source,
                                          std::vector<RemoteConfigConsumerParams>& consumers);
};

}  // namespace Quenby::RemoteConfigs
