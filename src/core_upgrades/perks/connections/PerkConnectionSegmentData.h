// One straight piece of a connection line: its filled and unfilled parts, where it starts and
// ends within the block, whether it is slanted, and the values worked out from them on every
// setup (first row in the tree, length, and the block progress range over which it fills).
#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace brevok::CoreUpgrades::Perks {

struct PerkConnectionSegmentData {
    platform::Ref<platform::RectTransform> _activePart;
    platform::Ref<platform::RectTransform> _inactivePart;
    // Distance of the piece's start above its row position, also cut from its length.
    float _bottomOffset = 0.0f;
    // Cut from the piece's length at its top.
    float _topOffset = 0.0f;
    // Slanted: the length is the hypotenuse.
    bool _calculateHeightFromAngle = false;
    // Rotation of both parts, degrees.
    float _angle = 0.0f;
    // Vertical extent in rows.
    float _heightInBlocks = 1.0f;
    // First row within the block (0 to 5).
    int _localIndex = 0;

    int _index = 0;
    float _height = 0.0f;
    float _normalizedEndPosition = 1.0f;
    float _normalizedStartPosition = 0.0f;
};

// The segments of one block, in template order.
struct PerkConnectionSegments {
    std::vector<PerkConnectionSegmentData> Items;
};

}  // namespace brevok::CoreUpgrades::Perks
