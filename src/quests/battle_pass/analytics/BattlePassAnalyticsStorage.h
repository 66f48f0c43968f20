// The one saved analytics flag of the battle pass: "battle_pass_analytics_unlock_sent", 1 once the
// unlock event was sent. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::BattlePass {

class BattlePassAnalyticsStorage {
public:
    static constexpr const char* UnlockSentKey = "battle_pass_analytics_unlock_sent";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit BattlePassAnalyticsStorage(platform::ISettingsStore& store) : _store(store) {}
    BattlePassAnalyticsStorage(const BattlePassAnalyticsStorage&) = delete;
    BattlePassAnalyticsStorage& operator=(const BattlePassAnalyticsStorage&) = delete;

    [[nodiscard]] bool WasUnlockTracked() const;
    // Sets and commits the flag.
    void MarkUnlockTracked();

private:
    platform::ISettingsStore& _store;
};

}  // namespace brevok::BattlePass
