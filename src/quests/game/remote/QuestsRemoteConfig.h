// The quests' remote values: from which absolute campaign level the collections open
// ("quests_start_show_from_level", 0 when the storage has none). Updated is the storage's: a new set
// of values (the saved or the fetched ones) was stored.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::Quests::Remote {

class QuestsRemoteConfig final {
public:
    static constexpr const char* QuestsStartShowFromLevelKey = "quests_start_show_from_level";

    using Inject =
        platform::di::Inject<platform::di::Id<"quests", Quenby::RemoteConfigs::RemoteConfigStorageManager&>>;
    explicit QuestsRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManager& storage);
    QuestsRemoteConfig(const QuestsRemoteConfig&) = delete;
    QuestsRemoteConfig& operator=(const QuestsRemoteConfig&) = delete;

    // The storage's current value, read on every call.
    [[nodiscard]] int QuestsStartShowFromLevel() const;

    platform::Event<> Updated;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager& _storage;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests::Remote
