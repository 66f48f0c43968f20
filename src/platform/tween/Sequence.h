// A sequence: a tween made of tweens, intervals and callbacks placed on one timeline.
//
// Build it in the frame it is made, before it starts; afterwards (or once it is inside another
// sequence) the build calls are ignored with a warning. A tween put into a sequence must be fresh
// (not started, not in another sequence) and fully set up, since its delay, duration and loops
// fix its place when it is added; the sequence owns it from then on: it drives the tween's time,
// and killing the sequence kills it. An endless tween inside a sequence plays one loop. Callbacks fire once
// each time the playhead crosses or lands on their time, in time order, even when one frame jumps past
// several; on a Yoyo pass backwards they fire as they are crossed again; children are brought to a callback's
// time before it runs. The sequence's own ease (Linear unless set), delay and loops apply to the whole
// timeline.
#pragma once

#include "platform/tween/Tween.h"

namespace platform {

class Sequence : public Tween {
public:
    Sequence() = default;

    // Adds at the current end of the timeline.
    Sequence& Append(Tween tween);
    // Adds at the start time of the tween added last (0 when none).
    Sequence& Join(Tween tween);
    // Adds at the given time (negative reads as 0); may lengthen the timeline.
    Sequence& Insert(float atTime, Tween tween);
    // Lengthens the timeline by seconds of nothing.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);

private:
    friend class TweenManager;
    Sequence(std::weak_ptr<detail::TweenPool> pool, std::uint32_t index, std::uint32_t generation)
        : Tween(std::move(pool), index, generation) {}
};

}  // namespace platform
