/*
 * Ties a cell's place in the registry to the component's enabled state. Enabling and injection
 * both lead to TryRegister, and the _isRegistered flag makes their order irrelevant and keeps the
 * cell from being entered twice.
 */
#include "core_upgrades/perks/screen/UIPerksScrollRectCellRegistrar.h"

#include "core_upgrades/perks/screen/PerksScrollRectCellRegistry.h"
#include "core_upgrades/perks/screen/UIPerksScrollRectCell.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksScrollRectCellRegistrar::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksScrollRectCellRegistrar>(registry, "UIPerksScrollRectCellRegistrar")
        .Field("scrollRectCell", &UIPerksScrollRectCellRegistrar::_scrollRectCell);
}

// If OnEnable ran before injection, it found no registry and did nothing, so registration is tried
// again here.
void UIPerksScrollRectCellRegistrar::Construct(PerksScrollRectCellRegistry& registry) {
    _registry = &registry;
    TryRegister();
}

void UIPerksScrollRectCellRegistrar::TryRegister() {
    UIPerksScrollRectCell* cell = _scrollRectCell.Get();
    // The flag matters because the registry itself accepts duplicates, and a cell held twice would
    // be refreshed twice.
    if (_isRegistered || _registry == nullptr || cell == nullptr) {
        return;
    }
    _registry->Register(*cell);
    _isRegistered = true;
}

void UIPerksScrollRectCellRegistrar::TryUnregister() {
    UIPerksScrollRectCell* cell = _scrollRectCell.Get();
    // Disabling a component that never registered must leave the registry alone.
    if (!_isRegistered || _registry == nullptr) {
        return;
    }
    if (cell != nullptr) {
        _registry->Unregister(*cell);
    }
    _isRegistered = false;
}

}  // namespace brevok::CoreUpgrades::Perks
