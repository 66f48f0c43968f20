/*
 * Passes a block's setup and placement on to the objects of its own container; UpdatePosition
 * relies on the rows and reference rect that Setup has prepared.
 */
#include "core_upgrades/perks/connections/UIPerksConnectionController.h"

#include "core_upgrades/perks/connections/PerkConnectionPositionController.h"
#include "core_upgrades/perks/connections/PerkConnectionPositionProvider.h"
#include "core_upgrades/perks/connections/PerkConnectionProgressController.h"
#include "core_upgrades/perks/connections/PerkConnectionVisualSetuper.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksConnectionController::Register(platform::ComponentRegistry& registry) {
    // Not an injectable of the screen's container: the block's own container injects it.
    registry.Register<UIPerksConnectionController>("UIPerksConnectionController");
}

void UIPerksConnectionController::Construct(PerkConnectionPositionController& position,
                                            PerkConnectionProgressController& progress,
                                            PerkConnectionVisualSetuper& visual,
                                            PerkConnectionPositionProvider& positions) {
    _position = &position;
    _progress = &progress;
    _visual = &visual;
    _positions = &positions;
}

void UIPerksConnectionController::Setup(int firstIndexInBlock) {
    _firstIndexInBlock = firstIndexInBlock;
    // Construct sets the four pointers together, so one check stands for all. A call before it
    // only keeps the row and is not replayed later, so Setup has to be called again.
    if (_positions == nullptr) {
        return;
    }
    // The order matters: the visual setup measures a row with the reference found here, and the
    // progress comes last because raising it makes the fill controller read the lengths and ranges
    // just written.
    _positions->Setup();
    _visual->Setup(firstIndexInBlock);
    _progress->Setup(firstIndexInBlock);
}

void UIPerksConnectionController::UpdatePosition() {
    if (_position != nullptr) {
        _position->UpdatePosition();
    }
}

}  // namespace brevok::CoreUpgrades::Perks
