// The shipped remote-configuration content: every storage with its built-in defaults and the cloud
// provider's settings, from assets/configs/remote_configs.json:
//   {"storages": [<declarations, see RemoteConfigConsumerParams.h>],
//    "cloud_provider": {"max_fetch_wait_time_ms": 3000, "cache_expired_time_hours": 12}}
// The default page texts of the balance sheets, which the build packs from assets/balance, are added
// to the "balance" storage's string elements. An "rc_min_app_version" default that is no version is
// logged as an error (VersionStringAttribute) and kept. A file that cannot be read or checked is an error:
// the caller has no defaults to run on and must treat it as a broken build.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/remote_configs/CloudRemoteConfigProviderConfigs.h"
#include "app/remote_configs/RemoteConfigConsumerParams.h"

namespace Quenby::RemoteConfigs {

struct RemoteConfigsAsset {
    std::vector<RemoteConfigConsumerParams> Consumers;
    CloudRemoteConfigProviderConfigs CloudProvider;

    // Reads the content from text and adds balancePages (key, page text) to the "balance" storage,
    // which is created when the text does not declare it. On failure out is unchanged.
    [[nodiscard]] static bool TryLoad(std::string_view text, std::string_view source,
                                      const std::vector<std::pair<std::string, std::string>>& balancePages,
                                      RemoteConfigsAsset& out);
    // Reads "<assetsFolder>/configs/remote_configs.json" with the pages the build packed.
    [[nodiscard]] static bool TryLoadShipped(const std::filesystem::path& assetsFolder,
                                             RemoteConfigsAsset& out);
};

}  // namespace Quenby::RemoteConfigs
