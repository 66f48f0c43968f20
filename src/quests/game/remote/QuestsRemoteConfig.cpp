#include "quests/game/remote/QuestsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Quests::Remote {

int QuestsRemoteConfig::QuestsStartShowFromLevel() const {
    return Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(_storage, QuestsStartShowFromLevelKey, 0);
}

}  // namespace brevok::Quests::Remote
