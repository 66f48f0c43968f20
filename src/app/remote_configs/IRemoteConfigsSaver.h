// Keeps a storage's values for the next session, or forgets them.
#pragma once

#include <string_view>

#include "app/remote_configs/RemoteConfigsStorage.h"

namespace Quenby::RemoteConfigs {

class IRemoteConfigsSaver {
public:
    virtual ~IRemoteConfigsSaver() = default;
    virtual void Save(std::string_view id, const RemoteConfigsStorage& storage) = 0;
    virtual void Clear(std::string_view id) = 0;
};

}  // namespace Quenby::RemoteConfigs
