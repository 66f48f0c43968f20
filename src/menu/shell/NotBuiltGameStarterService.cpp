/*
 * Answers both start requests with an info log line and nothing else, so a caller gets neither an
 * error nor a level.
 */
#include "menu/shell/IGameStarterService.h"

#include "platform/core/Log.h"

namespace brevok::Menu {

void NotBuiltGameStarterService::StartLevel() {
    platform::Log::Info("NotBuiltGameStarterService", "StartLevel",
                        "no battle mode is built yet; nothing starts");
}

void NotBuiltGameStarterService::StartPvpLevel() {
    platform::Log::Info("NotBuiltGameStarterService", "StartPvpLevel",
                        "no battle mode is built yet; nothing starts");
}

}  // namespace brevok::Menu
