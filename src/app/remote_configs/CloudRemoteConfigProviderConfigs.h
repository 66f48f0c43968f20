// Settings of the cloud provider: how long start-up waits for a fetch, and how old the service's
// cached values may be before it goes to its source again. Content: the "cloud_provider" record of
// assets/configs/remote_configs.json ({"max_fetch_wait_time_ms": 3000, "cache_expired_time_hours": 12});
// a missing or ill-typed member keeps its default, with a warning naming the source.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace Quenby::RemoteConfigs {

struct CloudRemoteConfigProviderConfigs {
    // Milliseconds: the wait limit of the whole fetch and the fetch timeout given to the service.
    int MaxFetchWaitTime = 3000;
    // Hours.
    int CacheExpiredTime = 12;

    void Load(const nlohmann::ordered_json& json, std::string_view source);
};

}  // namespace Quenby::RemoteConfigs
