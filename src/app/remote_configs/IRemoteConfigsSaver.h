// Keeps a storage's values for the next session, or forgets them.
#pragma once

#include <span>
#include <string_view>

#include "app/remote_configs/RemoteConfigsStorage.h"

namespace Quenby::RemoteConfigs {

// One storage's copy among those saved together; the storage must outlive the call.
struct RemoteConfigsCopy {
    std::string_view id;
    const RemoteConfigsStorage* storage = nullptr;
};

class IRemoteConfigsSaver {
public:
    virtual ~IRemoteConfigsSaver() = default;
    virtual void Save(std::string_view id, const RemoteConfigsStorage& storage) = 0;
    // The copies of one fetch, kept together: every one is written, or none when the store fails.
    virtual void SaveAll(std::span<const RemoteConfigsCopy> copies) = 0;
    virtual void Clear(std::string_view id) = 0;
    // Forgets the copies of these storages together.
    virtual void ClearAll(std::span<const std::string_view> ids) = 0;
};

}  // namespace Quenby::RemoteConfigs
