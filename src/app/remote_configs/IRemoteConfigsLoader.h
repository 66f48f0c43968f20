// Reads a storage's copy saved by an earlier session. Never fails its caller: with no usable copy it
// returns defaultValue.
#pragma once

#include <string_view>

#include "app/remote_configs/RemoteConfigsStorage.h"

namespace Quenby::RemoteConfigs {

class IRemoteConfigsLoader {
public:
    virtual ~IRemoteConfigsLoader() = default;
    [[nodiscard]] virtual RemoteConfigsStorage Load(std::string_view id,
                                                    const RemoteConfigsStorage& defaultValue) = 0;
};

}  // namespace Quenby::RemoteConfigs
