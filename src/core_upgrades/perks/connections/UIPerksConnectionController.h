// A connection block on screen: Setup lays its segments out for the block starting at a row and
// sets its fill from the current levels; UpdatePosition puts the segments on their rows. Injected
// from the block's own container (PerkConnectionObjectContextInstaller).
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::CoreUpgrades::Perks {

class PerkConnectionPositionController;
class PerkConnectionPositionProvider;
class PerkConnectionProgressController;
class PerkConnectionVisualSetuper;

class UIPerksConnectionController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void Construct(PerkConnectionPositionController& position, PerkConnectionProgressController& progress,
                   PerkConnectionVisualSetuper& visual, PerkConnectionPositionProvider& positions);

    void Setup(int firstIndexInBlock);
    void UpdatePosition();
    [[nodiscard]] int FirstIndexInBlock() const { return _firstIndexInBlock; }
    // Null before the block's container injected it.
    [[nodiscard]] PerkConnectionProgressController* Progress() const { return _progress; }

private:
    PerkConnectionPositionController* _position = nullptr;
    PerkConnectionProgressController* _progress = nullptr;
    PerkConnectionVisualSetuper* _visual = nullptr;
    PerkConnectionPositionProvider* _positions = nullptr;
    int _firstIndexInBlock = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
