// Places a block's segments on their rows: both parts of each segment at the anchored y of its
// first row plus its bottom offset, keeping their x. One per block; main thread.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerkConnectionPositionProvider;
struct PerkConnectionSegments;

class PerkConnectionPositionController final {
public:
    using Inject = platform::di::Inject<PerkConnectionSegments&, PerkConnectionPositionProvider&>;
    PerkConnectionPositionController(PerkConnectionSegments& segments,
                                     PerkConnectionPositionProvider& positions)
        : _segments(segments), _positions(positions) {}
    PerkConnectionPositionController(const PerkConnectionPositionController&) = delete;
    PerkConnectionPositionController& operator=(const PerkConnectionPositionController&) = delete;

    void UpdatePosition();

private:
    PerkConnectionSegments& _segments;
    PerkConnectionPositionProvider& _positions;
};

}  // namespace brevok::CoreUpgrades::Perks
