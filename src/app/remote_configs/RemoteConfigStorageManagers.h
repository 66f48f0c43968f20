// Every remote-configuration storage of the app, in installer order: owns the managers and answers
// them by id. Built once by the installer; the managers live as long as this object (the container's
// life). Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {

class RemoteConfigsStateProvider;

class RemoteConfigStorageManagers final {
public:
    using Inject = platform::di::Inject<std::vector<RemoteConfigConsumerParams>, RemoteConfigsStateProvider&>;
    // One manager per consumer, in list order, all sharing states.
    RemoteConfigStorageManagers(std::span<const RemoteConfigConsumerParams> consumers,
                                RemoteConfigsStateProvider& states);
    RemoteConfigStorageManagers(const RemoteConfigStorageManagers&) = delete;
    RemoteConfigStorageManagers& operator=(const RemoteConfigStorageManagers&) = delete;

    [[nodiscard]] std::span<RemoteConfigStorageManager* const> All() const { return _all; }
    // The manager of id, or nullptr when no consumer declares it.
    [[nodiscard]] RemoteConfigStorageManager* Find(std::string_view id) const;

private:
    std::vector<std::unique_ptr<RemoteConfigStorageManager>> _owned;
    std::vector<RemoteConfigStorageManager*> _all;
};

}  // namespace Quenby::RemoteConfigs
