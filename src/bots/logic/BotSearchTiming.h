// When a bot's search result is taken up. Polled (the default): the decision loop looks at the
// search once per frame and uses it on the first frame it is done. Fixed frames (runs with a seed
// and a fixed frame time): the result is used exactly FIXED_RESULT_FRAMES frames after the search
// was asked for, and the main thread waits for it on that frame if the worker is late, so a
// headless battle with bots plays the same every time.
#pragma once

namespace brevok::Bots {

struct BotSearchTiming {
    static constexpr int FIXED_RESULT_FRAMES = 3;

    bool IsFixedFrames = false;
};

}  // namespace brevok::Bots
