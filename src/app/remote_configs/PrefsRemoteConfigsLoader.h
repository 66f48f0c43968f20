// Reads saved copies from the settings store, key "rc_" + storage id, JSON of the storage record.
// A copy that is not a valid record is logged, deleted from the store (so it cannot trouble every
// later start) and the defaults are returned. The store must outlive the loader.
#pragma once

#include "app/remote_configs/IRemoteConfigsLoader.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::RemoteConfigs {

class PrefsRemoteConfigsLoader final : public IRemoteConfigsLoader {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PrefsRemoteConfigsLoader(platform::ISettingsStore& store) : _store(store) {}

    // The saved copy of id, or defaultValue when there is none or it is damaged.
    [[nodiscard]] RemoteConfigsStorage Load(std::string_view id,
                                            const RemoteConfigsStorage& defaultValue) override;

private:
    platform::ISettingsStore& _store;
};

}  // namespace Quenby::RemoteConfigs
