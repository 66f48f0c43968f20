// Settings-store key of a storage's saved copy.
#pragma once

#include <string>
#include <string_view>

namespace Quenby::RemoteConfigs {

class PrefsRemoteConfigsKeys {
public:
    // "rc_" + id.
    [[nodiscard]] static std::string GetKey(std::string_view id) { return "rc_" + std::string(id); }
};

}  // namespace Quenby::RemoteConfigs
