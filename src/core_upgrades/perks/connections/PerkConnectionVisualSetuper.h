// Lays a block's segments out for the block starting at a row: each segment's first row in the
// tree, its length (a slanted one the hypotenuse), both parts' height and rotation, and the block
// progress range over which it fills (its rows' share of all the block's segment rows). One per
// block; main thread.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerkConnectionPositionProvider;
struct PerkConnectionConfig;
struct PerkConnectionSegments;

class PerkConnectionVisualSetuper final {
public:
    using Inject =
        platform::di::Inject<PerkConnectionSegments&, PerkConnectionConfig&, PerkConnectionPositionProvider&>;
    PerkConnectionVisualSetuper(PerkConnectionSegments& segments, PerkConnectionConfig& config,
                                PerkConnectionPositionProvider& positions)
        : _segments(segments), _config(config), _positions(positions) {}
    PerkConnectionVisualSetuper(const PerkConnectionVisualSetuper&) = delete;
    PerkConnectionVisualSetuper& operator=(const PerkConnectionVisualSetuper&) = delete;

    void Setup(int firstIndexInBlock);

private:
    PerkConnectionSegments& _segments;
    PerkConnectionConfig& _config;
    PerkConnectionPositionProvider& _positions;
};

}  // namespace brevok::CoreUpgrades::Perks
