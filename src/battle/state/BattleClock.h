// The battle's time: scaled game seconds since the battle started. It reads the app's scaled clock
// and counts from the start (GameplayStateController restarts it together with the fixed steps), so
// every timestamp a battle keeps and compares means the same whatever the menus and loads before
// the battle took, and a battle repeats for its seed and frame time. Before the first start it
// counts from the app's start. Main thread only.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::Gameplays {

class BattleClock final {
public:
    using Inject = platform::di::Inject<platform::Clock&>;
    explicit BattleClock(platform::Clock& clock);
    BattleClock(const BattleClock&) = delete;
    BattleClock& operator=(const BattleClock&) = delete;

    // Seconds of scaled game time since the battle started.
    [[nodiscard]] float Time() const;
    // The battle time of an app time (platform::Clock::Time()); before the start it is negative.
    [[nodiscard]] float ToBattleTime(double appTime) const;
    // The battle's time 0 is now.
    void Restart();

private:
    platform::Clock& _clock;
    double _startTime = 0.0;
};

}  // namespace brevok::Gameplays
