// What a bot's decision logic offers the bot that owns it: a stream of commands and the battle's
// start, stop, pause and resume. Main thread.
#pragma once

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class Stage;
}

namespace brevok::Bots {

class IBotLogic {
public:
    virtual ~IBotLogic() = default;
    virtual void Run() = 0;
    virtual void SetLevelInfo(app::PlayerType owner, const Gameplays::Stage& stage) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    // Raised on the main thread with each command the bot should carry out.
    platform::Event<const BotCommand&> CommandGenerated;
};

}  // namespace brevok::Bots
