// A feature's own gate values, kept in its config: use them as they are (IgnoreRemoteConfig), or let
// remote configuration override them, with these values as the fallback.
//
// Content form: {"ignore_remote_config": false, "is_enabled": true, "activate_from_level": 0}; a
// missing member keeps its default, an ill-typed or unknown one is logged with the source and skipped.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace Quenby::RemoteConfigs {

struct FeatureRemoteConfigData {
    bool IgnoreRemoteConfig = false;
    bool IsEnabled = true;
    // The absolute campaign level number from which the feature opens.
    int ActivateFromLevel = 0;

    void Load(const nlohmann::ordered_json& json, std::string_view source);
    [[nodiscard]] nlohmann::ordered_json Save() const;
};

}  // namespace Quenby::RemoteConfigs
