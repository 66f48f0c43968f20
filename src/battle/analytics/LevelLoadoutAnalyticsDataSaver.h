// Saves what a battle is played with: the opponent bot ("level_bots"), the player's skins
// ("level_skins") and upgrades ("level_upgrades"), in that order and without flushing the store.
// A battle without a bot stores an empty "level_bots" block, so no bot of an earlier battle is
// reported. The bots and skins subsystems provide their parts; without a skins provider no
// "level_skins" block is kept. Shared by every mode's analytics handler. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class AnalyticsEventsDataSaver;
}

namespace brevok::Gameplays::Analytics {

class ILevelBotsAnalyticsDataProvider;
class ISkinsAnalyticsDataProvider;
class UpgradesAnalyticsDataProvider;

class LevelLoadoutAnalyticsDataSaver final {
public:
    using Inject =
        platform::di::Inject<Dravik::Analytics::AnalyticsEventsDataSaver&, ILevelBotsAnalyticsDataProvider*,
                             ISkinsAnalyticsDataProvider*, UpgradesAnalyticsDataProvider&>;
    LevelLoadoutAnalyticsDataSaver(Dravik::Analytics::AnalyticsEventsDataSaver& saver,
                                   ILevelBotsAnalyticsDataProvider* bots, ISkinsAnalyticsDataProvider* skins,
                                   UpgradesAnalyticsDataProvider& upgrades)
        : _saver(saver), _bots(bots), _skins(skins), _upgrades(upgrades) {}
    LevelLoadoutAnalyticsDataSaver(const LevelLoadoutAnalyticsDataSaver&) = delete;
    LevelLoadoutAnalyticsDataSaver& operator=(const LevelLoadoutAnalyticsDataSaver&) = delete;

    void Save();

private:
    void SaveBots();
    void SaveSkins();
    void SaveUpgrades();

    Dravik::Analytics::AnalyticsEventsDataSaver& _saver;
    ILevelBotsAnalyticsDataProvider* _bots = nullptr;
    ISkinsAnalyticsDataProvider* _skins = nullptr;
    UpgradesAnalyticsDataProvider& _upgrades;
};

}  // namespace brevok::Gameplays::Analytics
