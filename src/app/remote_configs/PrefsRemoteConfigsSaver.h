// Writes saved copies to the settings store, key "rc_" + storage id, JSON of the storage record, and
// makes each write durable at once. The copies of one fetch go in one Save, which the store commits
// as one transaction, so a crash or a failed write never leaves a mix of two fetches. The store
// must outlive the saver.
#pragma once

#include "app/remote_configs/IRemoteConfigsSaver.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::RemoteConfigs {

class PrefsRemoteConfigsSaver final : public IRemoteConfigsSaver {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PrefsRemoteConfigsSaver(platform::ISettingsStore& store) : _store(store) {}

    void Save(std::string_view id, const RemoteConfigsStorage& storage) override;
    // Every text is made before the first is set, then one Save.
    void SaveAll(std::span<const RemoteConfigsCopy> copies) override;
    // Deletes the copy; a missing one does nothing.
    void Clear(std::string_view id) override;
    void ClearAll(std::span<const std::string_view> ids) override;

private:
    platform::ISettingsStore& _store;
};

}  // namespace Quenby::RemoteConfigs
