// Idle earning's services over the game's economy rig (the currency of the instant claims added),
// a counting store, a manual date-time and routines that never run by themselves: the tests step
// the timers' checks. Start() starts the container as the game does.
#pragma once

#include <memory>

#include "app/project/IRoutinesRunner.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/di/Container.h"
#include "skins/support/GameEconomyRig.h"
#include "support/SaveCountingStore.h"

namespace idle_testing {

class IdleRoutines final : public app::IRoutinesRunner {
public:
    platform::RoutineHandle StartRoutine(platform::Routine) override { return {}; }
    void StopRoutine(platform::RoutineHandle) override {}
    void StopAllRoutines() override {}
};

// Bands at levels 1 and 10 ("Soft" 120 and 240 an hour); idle claims from 30 to 720 minutes, 60
// minutes waiting at the unlock; 3 instant claims of 60 minutes a day, refilled at 10:00:00.
[[nodiscard]] brevok::IdleEarning::IdleEarningRewardsConfigs RigConfigs();

class IdleEarningRig {
public:
    explicit IdleEarningRig(brevok::IdleEarning::IdleEarningRewardsConfigs configs = RigConfigs());
    platform::di::Container& Start();
    template <class T>
    T& Get() {
        return economy.Get<T>();
    }
    void SetNow(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        economy.dateTime.now = app::DateTime::FromParts(year, month, day, hour, minute, second);
    }
    [[nodiscard]] double Soft() const;

    testing_support::SaveCountingStore store;
    IdleRoutines routines;
    skins_testing::GameEconomyRig economy{store};
    brevok::IdleEarning::IdleEarningRewardsConfigs configs;
};

}  // namespace idle_testing
