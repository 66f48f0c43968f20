// The flag "pvp_is_game_started_but_not_completed" (0/1, default 0): a started PvP battle went to
// the background and was not resumed, so the next start owes its report.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Pvp::Analytics {

class PvpGameplayAnalyticsData final {
public:
    static constexpr const char* GameStartedButNotCompletedKey = "pvp_is_game_started_but_not_completed";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PvpGameplayAnalyticsData(platform::ISettingsStore& store) : _store(store) {}
    PvpGameplayAnalyticsData(const PvpGameplayAnalyticsData&) = delete;
    PvpGameplayAnalyticsData& operator=(const PvpGameplayAnalyticsData&) = delete;

    [[nodiscard]] bool IsGameStartedButNotCompleted() const;
    // Sets the flag in the store; with save, commits it.
    void SetGameStartedButNotCompleted(bool value, bool save);
    // Commits the store.
    void SaveData();

private:
    platform::ISettingsStore& _store;
};

}  // namespace brevok::Pvp::Analytics
