/*
 * Holds one set of sources at a time and announces each change, with the connection tying that to
 * the scene container's lifetime.
 */
#include "offers/ui/OfferButtonsSlot.h"

namespace brevok::OfferSystem::UI {

void OfferButtonsSlot::Attach(OfferButtonsDisplayRegistry& registry, OfferUiModelFactory& models,
                              OfferButtonFactory& buttons) {
    if (IsAttached()) {
        // Raised before the sources are replaced, so listeners can still read the old ones through
        // Current.
        Detaching.Invoke();
    }
    _sources = AttachedSources{&registry, &models, &buttons};
    Attached.Invoke();
}

void OfferButtonsSlot::Detach(const OfferButtonsDisplayRegistry& registry) {
    // If a new scene attached before the old one is disposed, the old scene's late call must not
    // clear the new sources.
    if (_sources.Registry != &registry) {
        return;
    }
    Detaching.Invoke();
    _sources = AttachedSources{};
}

void OfferButtonsSlotConnection::Initialize() {
    if (_slot != nullptr) {
        _slot->Attach(_registry, _models, _buttons);
    }
}

void OfferButtonsSlotConnection::Dispose() {
    if (_slot != nullptr) {
        _slot->Detach(_registry);
    }
}

}  // namespace brevok::OfferSystem::UI
