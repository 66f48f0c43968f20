// Where a row lies for the segments of one block: the row's world position (from the row
// position provider) in the reference rect's space, measured from its lower edge, plus the block
// height. The reference rect is the line rect's parent's parent, found on initialize and again on
// every Setup (a pooled block is placed after it was made); Setup takes its half height. One per block; main
// thread.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace brevok::CoreUpgrades::Perks {

class PerkGroupsPositionProvider;
struct PerkConnectionConfig;

class PerkConnectionPositionProvider final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<PerkConnectionConfig&, PerkGroupsPositionProvider&>;
    PerkConnectionPositionProvider(PerkConnectionConfig& config, PerkGroupsPositionProvider& positions)
        : _config(config), _positions(positions) {}
    PerkConnectionPositionProvider(const PerkConnectionPositionProvider&) = delete;
    PerkConnectionPositionProvider& operator=(const PerkConnectionPositionProvider&) = delete;

    void Initialize() override;
    void Setup();
    // The anchored y of row for a segment part; 0 without a reference rect.
    [[nodiscard]] float GetAnchoredVerticalPosition(int row) const;

private:
    void FindReference();

    PerkConnectionConfig& _config;
    PerkGroupsPositionProvider& _positions;
    platform::Ref<platform::RectTransform> _reference;
    float _parentHalfHeight = 0.0f;
};

}  // namespace brevok::CoreUpgrades::Perks
