// The battle's opponent for analytics: of the active bots, the one with the lowest owner, named by
// its preset. Main thread.
#pragma once

#include "battle/analytics/ILevelBotsAnalyticsDataProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotsInitializator;

class LevelBotsAnalyticsDataProvider final : public Gameplays::Analytics::ILevelBotsAnalyticsDataProvider {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::Analytics::ILevelBotsAnalyticsDataProvider>;
    using Inject = platform::di::Inject<BotsInitializator&>;
    explicit LevelBotsAnalyticsDataProvider(BotsInitializator& bots) : _bots(bots) {}
    LevelBotsAnalyticsDataProvider(const LevelBotsAnalyticsDataProvider&) = delete;
    LevelBotsAnalyticsDataProvider& operator=(const LevelBotsAnalyticsDataProvider&) = delete;

    // False, data untouched, without an active bot; a bot without a preset has an empty name.
    bool TryGetData(Gameplays::Analytics::LevelBotsAnalyticsEventData& data) override;

private:
    BotsInitializator& _bots;
};

}  // namespace brevok::Bots
