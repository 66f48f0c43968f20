// The level controller as the battle's systems see it: the level loaded now and the moments it is
// loaded and unloaded. Bound by the level controller; faked in tests. Events come on the main thread.
#pragma once

#include <string>

#include "battle/modes/EGameMode.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class LevelInfo;

class ILevelController {
public:
    virtual ~ILevelController() = default;

    // The loaded level; null when none.
    [[nodiscard]] virtual LevelInfo* CurrentLevel() const = 0;
    [[nodiscard]] virtual EGameMode GameMode() const = 0;

    // A level was instantiated and its stage set up; LevelChanged follows at once.
    platform::Event<LevelInfo&> LevelLoaded;
    platform::Event<const std::string&, LevelInfo&> LevelChanged;
    // The level is about to go; its buildings still exist.
    platform::Event<const std::string&, LevelInfo&> LevelUnloaded;
    // After an unload (also when none was loaded).
    platform::Event<> LevelDestroyed;
};

}  // namespace brevok::Gameplays
