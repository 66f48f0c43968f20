#include "app/remote_configs/PrefsRemoteConfigsSaver.h"

#include "app/remote_configs/PrefsRemoteConfigsKeys.h"
#include "app/remote_configs/RemoteConfigsStorageJson.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::RemoteConfigs {

void PrefsRemoteConfigsSaver::Save(std::string_view id, const RemoteConfigsStorage& storage) {
    _store.SetString(PrefsRemoteConfigsKeys::GetKey(id), RemoteConfigsStorageJson::ToText(storage));
    _store.Save();
}

void PrefsRemoteConfigsSaver::Clear(std::string_view id) {
    _store.DeleteKey(PrefsRemoteConfigsKeys::GetKey(id));
    _store.Save();
}

}  // namespace Quenby::RemoteConfigs
